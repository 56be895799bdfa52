/*
 * Moves the password settings between a preferences object and the secret store in use. One walk
 * over the stored settings turns a kept password or password list into a key with a getter and a
 * setter, and both Load and Store run over that walk. What the store last answered or accepted is
 * remembered by key, and Store compares against it, so Load belongs before the first Store. Lines
 * noted from an older file are dropped once the store holds the password of their key.
 */
#include "prefs/prefersecretstate.h"

#include "prefs/preferclass.h"
#include "prefs/preferkeys.h"
#include "prefs/secretstore.h"

#include <functional>
#include <optional>

namespace {

// One password setting: its value as one secret (a list packed), and a way
// to set it from one.
struct SecretSetting {
    QString key;
    std::function<QString()> packed;
    std::function<void(const QString&)> unpack;
};

// Walks the password settings that are kept (the ones read and dropped are not).
class SecretWalker final : public PreferKeyVisitor {
public:
    explicit SecretWalker(std::function<void(const SecretSetting&)> each) : mEach(std::move(each)) {}

    void Integer(const QString&, qint64&) override {}
    void Boolean(const QString&, bool&) override {}
    void Colour(const QString&, QColor&) override {}
    void Text(const QString&, QString&) override {}
    void Path(const QString&, QString&) override {}
    void List(const QString&, std::span<QString>) override {}
    void Secret(const QString& key, QString* value) override
    {
        if (value)
            mEach({key, [value] { return *value; }, [value](const QString& secret) { *value = secret; }});
    }
    void SecretList(const QString& key, std::span<QString> values) override
    {
        // The span is copied but still points at the preferences object's own strings, so
        // unpacking writes straight into that object, which has to outlive the setting.
        mEach({key, [values] { return Secrets::PackList(values); },
               [values](const QString& secret) { Secrets::UnpackList(secret, values); }});
    }

private:
    std::function<void(const SecretSetting&)> mEach;
};

void forEachSecret(PreferClass& pref, std::function<void(const SecretSetting&)> each)
{
    SecretWalker walker(std::move(each));
    PreferKeys::Visit(pref, walker);
}

} // namespace

void PreferSecretState::Load(PreferClass& pref)
{
    forEachSecret(pref, [this](const SecretSetting& setting) {
        const std::optional<QString> stored = Secrets::Current().Read(setting.key);
        // An unanswered key stays out of mStored, which lets Store tell an unknown password from
        // one known to be empty.
        if (!stored)
            return;
        setting.unpack(*stored);
        mStored.insert(setting.key, *stored);
    });
}

void PreferSecretState::NoteFileLine(const QString& key, const QString& line) { mUnmovedLines.insert(key, line); }

QString PreferSecretState::FileLine(const QString& key, const QString& emptyLine) const
{
    return mUnmovedLines.value(key, emptyLine);
}

void PreferSecretState::Store(PreferClass& pref)
{
    forEachSecret(pref, [this](const SecretSetting& setting) {
        const QString current = setting.packed();
        const std::optional<QString> known =
            mStored.contains(setting.key) ? std::optional<QString>(mStored.value(setting.key)) : std::nullopt;
        // A known "abc" that is still "abc" is skipped; a known "abc" that is now empty is
        // written, which removes the key; an unknown key is written only when a password is set.
        if (known ? *known == current : current.isEmpty()) {
            // Nothing to hand over; the store holds the line's password when it is known.
            if (known)
                mUnmovedLines.remove(setting.key);
            return;
        }
        // A refused write changes neither map, so the next Store tries again and the older line
        // stays in the file.
        if (!Secrets::Current().Write(setting.key, current))
            return;
        mStored.insert(setting.key, current);
        mUnmovedLines.remove(setting.key);
    });
}
