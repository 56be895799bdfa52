#pragma once
// A program's labels by their letters in one case: whether the case items,
// writing labels and references in one case, make the board land a
// reference on another label line than before, in time that grows with the
// text.

#include <QStringView>

#include <vector>

namespace IJPKModule {

// A label as the program has it and as the case items write it: for the
// label a label line begins with, the label; for a reference, the text from
// its "@" to the line end.
struct LabelText {
    QStringView codes;
    QStringView written;
};

class LabelsInOneCase {
public:
    // Labels to be written in upper case (upper) or lower case (!upper).
    explicit LabelsInOneCase(bool upper);

    // The label of the next label line in the program's order.
    void add(const LabelText& label);

    // Whether the board, which takes the first label line whose label
    // begins the text from the reference's "@" on in exact case, lands the
    // reference elsewhere in what the case items write.
    bool landsElsewhere(const LabelText& reference) const;

private:
    struct Variant {
        LabelText label;
        qsizetype line = 0;
        qsizetype next = -1; // the group's variant added before, -1 for none
    };
    // The labels of one text in one case.
    struct Group {
        quint64 hash = 0;
        qsizetype firstLine = 0;
        qsizetype firstVariant = -1; // the variant of its first line
        qsizetype lastVariant = -1;  // the last added, whose chain ends with the first
        // Of the groups that begin this one's text (itself among them), the
        // one of the earliest line: for a reference whose longest beginning
        // is this group, the first label line it lands on in one case.
        qsizetype earliest = -1;
    };
    // A place of the table of groups by hash, small so that the table
    // stays in the cache: most lookups end here, on the hash's high half.
    struct Slot {
        quint32 high = 0;
        qint32 group = -1; // none
    };

    bool landsElsewhereAsWritten(const LabelText& reference) const;
    bool writtenInOneCase(const LabelText& label) const;
    quint64 lengthsThatMayBegin(QStringView codes) const;
    const Group* find(quint64 hash, const QStringView* label) const;
    qsizetype groupOf(QStringView label, qsizetype line);
    void place(quint64 hash, qsizetype index);

    std::vector<Group> mGroups;
    std::vector<Variant> mVariants;
    std::vector<Slot> mSlots;
    quint64 mLengths = 0;          // a bit for each length some label is of
    quint64 mLengthsAfter[64] = {}; // the same for labels of two units on, by their second unit
    qsizetype mLongest = 0;         // the length of the longest label: no longer text is looked up
    qsizetype mLines = 0;
    bool mUpper = true;
    bool mNamesOnly = true;   // every label is a name alone ("@A+" is not), written in one case
    bool mSharedHash = false; // two labels of other letters share a hash
};

} // namespace IJPKModule
