/*
 * Builds the window that composes LCD initialisation bytes and shows them as one POKE line. A
 * change in a row's popups, or in the CGRAM address field, runs RowChanged, which rewrites that
 * row's three number fields. The decimal field is then the source for the sequence: SetPrisetData
 * reads it into mPresets, and MakeAqmInit writes mPresets out in the chosen number form. The two
 * halves are not chained, so a row change reaches the output line only when a preset popup that
 * uses the row changes or the Update button is pressed.
 */
#include "aqm/aqmwin.h"

#include "app/windowdirectory.h"
#include "controls/locklayout.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>

using namespace AqmInstructions;

namespace {

constexpr QSize kMinimumSize(64, 64);
constexpr QSize kMaximumSize(32000, 32000);
constexpr int kTextPixels = 11;
constexpr int kLabelHeight = 20;
constexpr int kFieldHeight = 22;
constexpr int kPopupHeight = 20;
// Each preset popup is wide enough that its closed field shows the longest
// preset row whole, so the eight stand two to a line, left to right and then
// down in the order of the sequence, and everything below them lies lower
// by the lines they add.
constexpr int kPresetLeft = 15;
constexpr int kPresetTop = 9;
constexpr int kPresetWidth = 250;
constexpr int kPresetsALine = 2;
constexpr int kPresetLineStep = 25;
// Eight presets at two a line make four lines, three more than one, so everything below moves down
// by 3 * 25 = 75 and kBandTop is 155.
constexpr int kBelowPresets = (kPresetCount / kPresetsALine - 1) * kPresetLineStep;
constexpr int kBandTop = 80 + kBelowPresets;
constexpr int kBandStep = 45;
constexpr int kBandFieldOffset = 22;
// Offsets from the row's own x, for the binary, hexadecimal and decimal fields in that order.
constexpr int kNumberFieldLefts[3] = {0, 85, 130};
constexpr int kNumberFieldWidths[3] = {80, 40, 40};
constexpr QRect kTypePMRect(15, 40 + kBelowPresets, 75, kPopupHeight);
constexpr QRect kAqmEFRect(96, 40 + kBelowPresets, 430, kFieldHeight);
constexpr QRect kPushButton1Rect(540, 39 + kBelowPresets, 80, kPopupHeight);
// The top is FieldTop(6) written out, 155 + 270 + 22 = 447, because FieldTop is not constexpr. It
// must follow the band of the kCgramAddress row in Rows().
constexpr QRect kCgramEFRect(203, kBandTop + 6 * kBandStep + kBandFieldOffset, 80, kFieldHeight);
// What the decimal fields take while typing: a byte, 0 to 255; the CGRAM
// address field: 0 to 63. (An integer validator lets "300" stand as a
// number still being typed.)
const char* const kBytePattern = R"(25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)";
const char* const kCgramAddressPattern = R"(6[0-3]|[1-5]?\d)";

QValidator* NumberValidator(const char* pattern, QObject* parent)
{
    // The validator matches the pattern against the whole text, so the alternatives need no
    // anchors of their own. The parent owns the validator and deletes it.
    return new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), parent);
}

// The initial preset rows, positions 0 to 7.
constexpr int kInitialPresets[kPresetCount] = {7, 10, 14, 12, 13, 6, 4, 1};

// The index of an entry in rows is the number that RowByte multiplies by the field's weight, so
// the order of the entries sets the byte.
struct PopupPlan {
    int left;
    int width;
    QStringList rows;
    int initial;
};

struct RowPlan {
    const char* name;  // "d" and the base code, "e" for the extended set
    const char* label;
    int x;
    int band;
    int labelWidth;
    QList<PopupPlan> popups;
    bool single = false;  // one popup without an index, focused after the rows
};

// from changes the numbers shown, not the indexes: the character positions read 1 to 8 while their
// selected rows stay 0 to 7.
QStringList Numbered(int count, const QString& before = QString(), const QString& after = QString(), int from = 0)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << before + QString::number(from + i) + after;
    return rows;
}

// Indexed by Row, so the entries must stand in the enum's order. A row's popups must match the
// weights of its RowFormat in number and order: the second line and eighth character of the DDRAM
// address give 128 + 64 + 7 = 199.
const std::array<RowPlan, kRowCount>& Rows()
{
    static const std::array<RowPlan, kRowCount> rows{{
        {"d1", "画面消去", 15, 0, 200, {}},
        {"d2", "ホームに戻る", 251, 0, 200, {}},
        {"d4", "エントリーモード設定", 15, 1, 200,
         {{197, 110, {"カーソルを左に", "カーソルを右に"}, 0}, {317, 110, {"シフトしない", "シフトする"}, 0}}},
        {"d8", "ディスプレイON/OFF", 15, 2, 200,
         {{197, 110, {"ディスプレイOFF", "ディスプレイON"}, 1},
          {317, 110, {"カーソルOFF", "カーソルON"}, 0},
          {439, 110, {"ブリンクOFF", "ブリンクON"}, 0}}},
        {"d128", "DDRAMアドレスセット", 15, 3, 200,
         {{197, 80, {"1行目", "2行目"}, 0}, {289, 80, Numbered(8, QString(), "文字目", 1), 0}}},
        {"d32", "ファンクション（機能）設定", 15, 4, 200,
         {{197, 80, {"4bitバス", "8bitバス"}, 1},
          {283, 50, {"1行", "2行"}, 1},
          {339, 60, {"5x8", "5x16"}, 0},
          {405, 110, {"ノーマル", "拡張"}, 0}}},
        {"d16", "カーソル・ディスプレイのシフト（ノーマルモード）", 15, 5, 250,
         {{197, 90, {"カーソル", "スクリーン"}, 0}, {295, 80, {"左方向", "右方向"}, 0}}},
        {"d64", "CGRAMセット(ノーマルモード）", 15, 6, 200, {}},
        {"d16e", "内部OSC（拡張モード）", 15, 7, 250,
         {{197, 80, {"1/5bias", "1/4bias"}, 0}, {284, 50, Numbered(8), 4}}},
        {"d64e", "ICONアドレス設定（拡張モード）", 380, 7, 250, {{561, 50, Numbered(16), 0}}, true},
        {"d80e", "パワー/ICON/コントラスト設定（拡張モード）", 15, 8, 250,
         {{197, 90, {"アイコンOFF", "アイコンON"}, 0},
          {294, 90, {"ブースタOFF", "ブースタON"}, 1},
          {392, 100, Numbered(4, "コントラスト"), 2}}},
        {"d96e", "Followerコントロール（拡張モード）", 15, 9, 250,
         {{197, 100, {"Follower OFF", "Follower ON"}, 1}, {303, 50, Numbered(8), 4}}},
        {"d112e", "コントラスト設定（拡張モード）", 380, 9, 250, {{562, 50, Numbered(16), 0}}, true},
    }};
    return rows;
}

// The rows in the order the Tab key visits them.
constexpr Row kFocusOrder[kRowCount] = {
    kClearDisplay, kReturnHome, kEntryMode, kDisplay, kShift, kFunctionSet, kCgramAddress,
    kDdramAddress, kOscillator, kIconAddress, kPower, kFollower, kContrast,
};

// The index of an entry is the preset row given to PresetSource and PresetByte, so a new or moved
// entry needs the same change in kPresetSources and in the two function set rows.
const QStringList& PresetRows()
{
    static const QStringList rows{
        "未選択", "画面消去", "ホームに戻る", "エントリーモード", "ディスプレイON/OFF", "DDRAMアドレスセット",
        "通常機能設定（ノーマルモード）", "拡張機能設定（拡張モード）", "カーソル・ディスプレイのシフト（ノーマルモード）",
        "CGRAMセット（ノーマルモード）", "内部OSC（拡張モード）", "ICONアドレス設定（拡張モード）",
        "パワー/ICON/コントラスト設定（拡張モード）", "Followerコントロール（拡張モード）", "コントラスト設定（拡張モード）",
    };
    return rows;
}

int FieldTop(int band)
{
    return kBandTop + kBandStep * band + kBandFieldOffset;
}

// Goes null by itself when the window is destroyed, so instance() can tell a closed window from an
// open one.
QPointer<AqmWin> sAqmWin;

} // namespace

AqmWin* AqmWin::instance()
{
    // The window deletes itself on close, so the next call after that builds a new one with the
    // initial values. It is shown only when created; a call while it exists just returns it.
    if (!sAqmWin) {
        auto* window = new AqmWin();
        sAqmWin = window;
        window->show();
    }
    return sAqmWin;
}

void AqmWin::Register()
{
    // The getter is stored and not called here, so registering creates no window.
    WindowDirectory::Register(WindowName::AqmWin, [] { return static_cast<QWidget*>(instance()); });
}

AqmWin::AqmWin(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("AQM0802A Utilities"));
    setMinimumSize(kMinimumSize);
    setMaximumSize(kMaximumSize);
    QFont font = this->font();
    font.setPixelSize(kTextPixels);
    setFont(font);
    resize(kDesignSize);
    createControls();
    // Comes after createControls because it reads the preset popups and the decimal fields.
    Event_Open();
}

QLineEdit* AqmWin::NumberField(Row row, int index) const
{
    return mNumberFields[size_t(row)].at(size_t(index));
}

QComboBox* AqmWin::FieldPopup(Row row, int index) const
{
    // value() gives null for an index the row has no popup for, such as any index of
    // kClearDisplay.
    return mFieldPopups[size_t(row)].value(index);
}

// Creates the controls in the order the Tab key visits them, since Qt's default focus chain
// follows creation. Initial values are set and the number fields filled before any signal is
// connected, so no handler runs on a half-built window.
void AqmWin::createControls()
{
    mLayout = new LockLayout(kDesignSize, this);
    const auto place = [this](QWidget* control, const QString& name, const QRect& rect) {
        control->setObjectName(name);
        Place(control, rect);
    };

    // Labels are made in Row order, so mFncLV is indexed by Row; they take no Tab focus, so they
    // can come before the fields.
    for (int row = 0; row < kRowCount; ++row) {
        const RowPlan& plan = Rows()[size_t(row)];
        auto* label = new QLabel(QString::fromUtf8(plan.label), this);
        place(label, QStringLiteral("FncLV(%1)").arg(row),
              QRect(plan.x, kBandTop + kBandStep * plan.band, plan.labelWidth, kLabelHeight));
        mFncLV << label;
    }
    // The decimal fields must exist before RowChanged runs below.
    for (Row row : kFocusOrder)
        createRow(row);
    // The two rows marked single, which createRow leaves without a popup. Their popups come here
    // so that Tab reaches them after the other rows; a further single row would have to be added
    // to this list.
    for (Row row : {kContrast, kIconAddress}) {
        const RowPlan& plan = Rows()[size_t(row)];
        const PopupPlan& popup = plan.popups.front();
        auto* combo = new QComboBox(this);
        combo->addItems(popup.rows);
        combo->setCurrentIndex(popup.initial);
        place(combo, QString::fromLatin1(plan.name) + QStringLiteral("pm"),
              QRect(popup.left, FieldTop(plan.band), popup.width, kPopupHeight));
        mFieldPopups[size_t(row)] << combo;
    }

    mCgramEF = new QLineEdit(QStringLiteral("0"), this);
    mCgramEF->setAlignment(Qt::AlignRight);
    mCgramEF->setValidator(NumberValidator(kCgramAddressPattern, mCgramEF));
    place(mCgramEF, QStringLiteral("CgramEF"), kCgramEFRect);

    for (int i = 0; i < kPresetCount; ++i) {
        auto* combo = new QComboBox(this);
        combo->addItems(PresetRows());
        // The default sequence enters the extended set first (row 7), sets oscillator, contrast,
        // power and follower there, and returns to the normal set (row 6) before the display and
        // clear rows.
        combo->setCurrentIndex(kInitialPresets[i]);
        const QPoint at(kPresetLeft + kPresetWidth * (i % kPresetsALine),
                        kPresetTop + kPresetLineStep * (i / kPresetsALine));
        place(combo, QStringLiteral("PrisetPM(%1)").arg(i), QRect(at, QSize(kPresetWidth, kPopupHeight)));
        mPrisetPM[size_t(i)] = combo;
    }
    mAqmEF = new QLineEdit(this);
    place(mAqmEF, QStringLiteral("AqmEF"), kAqmEFRect);
    mTypePM = new QComboBox(this);
    // The entries keep the order of NumberForm, because MakeAqmInit casts the popup's index
    // straight to it.
    mTypePM->addItems({QStringLiteral("BIN"), QStringLiteral("DEC"), QStringLiteral("HEX"), QStringLiteral("MIX")});
    mTypePM->setCurrentIndex(int(NumberForm::Hex));
    place(mTypePM, QStringLiteral("TypePM"), kTypePMRect);
    mPushButton1 = new QPushButton(QStringLiteral("Update"), this);
    mPushButton1->setAutoDefault(false);
    place(mPushButton1, QStringLiteral("PushButton1"), kPushButton1Rect);

    // Fills the number fields from the initial selections. The CGRAM row reads mCgramEF, so that
    // field has to exist by now.
    for (int row = 0; row < kRowCount; ++row)
        RowChanged(Row(row));

    using Handler = void (AqmWin::*)();
    // The clear, home and CGRAM rows are absent because they have no popups: the first two have a
    // fixed byte, and the third follows its text field.
    const std::pair<Row, Handler> handlers[] = {
        {kEntryMode, &AqmWin::d4pm_Change}, {kDisplay, &AqmWin::d8pm_Change},
        {kShift, &AqmWin::d16pm_Change}, {kFunctionSet, &AqmWin::d32pm_Change},
        {kDdramAddress, &AqmWin::d128pm_Change}, {kOscillator, &AqmWin::d16epm_Change},
        {kIconAddress, &AqmWin::d64epm_Change}, {kPower, &AqmWin::d80epm_Change},
        {kFollower, &AqmWin::d96epm_Change}, {kContrast, &AqmWin::d112epm_Change},
    };
    for (const auto& [row, handler] : handlers) {
        for (QComboBox* combo : mFieldPopups[size_t(row)])
            connect(combo, &QComboBox::currentIndexChanged, this, handler);
    }
    connect(mCgramEF, &QLineEdit::textChanged, this, &AqmWin::CgramEF_TextChange);
    // i is captured by value, since the handler runs long after the loop has ended.
    for (int i = 0; i < kPresetCount; ++i)
        connect(mPrisetPM[size_t(i)], &QComboBox::currentIndexChanged, this, [this, i] { PrisetPM_Change(i); });
    connect(mTypePM, &QComboBox::currentIndexChanged, this, &AqmWin::TypePM_Change);
    connect(mPushButton1, &QPushButton::clicked, this, &AqmWin::PushButton1_Action);
}

// A row's number fields, then its popups (a row's single popup comes later).
void AqmWin::createRow(Row row)
{
    const RowPlan& plan = Rows()[size_t(row)];
    const QString name = QString::fromLatin1(plan.name);
    const int top = FieldTop(plan.band);
    for (int i = 0; i < 3; ++i) {
        auto* field = new QLineEdit(this);
        field->setAlignment(Qt::AlignRight);
        // Only the decimal field is read back for the sequence, so only it limits what can be
        // typed. The binary and hexadecimal fields are for display.
        if (i == 2)
            field->setValidator(NumberValidator(kBytePattern, field));
        field->setObjectName(name + QStringLiteral("ef(%1)").arg(i));
        Place(field, QRect(plan.x + kNumberFieldLefts[i], top, kNumberFieldWidths[i], kFieldHeight));
        mNumberFields[size_t(row)][size_t(i)] = field;
    }
    if (plan.single)
        return;
    for (qsizetype i = 0; i < plan.popups.size(); ++i) {
        const PopupPlan& popup = plan.popups[i];
        auto* combo = new QComboBox(this);
        combo->addItems(popup.rows);
        combo->setCurrentIndex(popup.initial);
        combo->setObjectName(name + QStringLiteral("pm(%1)").arg(i));
        Place(combo, QRect(popup.left, top, popup.width, kPopupHeight));
        mFieldPopups[size_t(row)] << combo;
    }
}

// Every control keeps its place when the window changes size.
void AqmWin::Place(QWidget* control, const QRect& rect)
{
    mLayout->Place(control, rect, LockEdge::Left | LockEdge::Top);
}

// Overwrites all three fields, including a decimal number typed by hand. Typing in one of them
// does not update the other two.
void AqmWin::SetBinHexDec(Row row, qint64 value)
{
    const NumberFields fields = AqmInstructions::SetBinHexDec(value);
    NumberField(row, 0)->setText(fields.binary);
    NumberField(row, 1)->setText(fields.hex);
    NumberField(row, 2)->setText(fields.decimal);
}

void AqmWin::RowChanged(Row row)
{
    // The address is typed and not chosen from popups. "5" gives 64 + 5 = 69, shown as
    // "`01000101", "#45" and "69"; an empty field counts as address 0 and gives 64.
    if (row == kCgramAddress) {
        SetBinHexDec(row, CgramByte(mCgramEF->text()));
        return;
    }
    // Popups were appended left to right, the order of the weights. A row without popups leaves
    // the list empty and gets its base byte, such as 1 for kClearDisplay.
    QList<int> selected;
    for (QComboBox* combo : mFieldPopups[size_t(row)])
        selected << combo->currentIndex();
    SetBinHexDec(row, RowByte(row, selected));
}

void AqmWin::SetPrisetData(int index)
{
    const int presetRow = mPrisetPM[size_t(index)]->currentIndex();
    const std::optional<Row> source = PresetSource(presetRow);
    // Without a source the empty text is not read: PresetByte returns -1 for row 0 and MakeAqmInit
    // skips the position. The byte is a copy, so later changes to the decimal field leave it as it
    // is until this runs again.
    mPresets[size_t(index)] = PresetByte(presetRow, source ? NumberField(*source, 2)->text() : QString());
}

void AqmWin::MakeAqmInit()
{
    // With the initial selections and the HEX form the line is "POKE
    // #700,#40,#0,#2,#C0,#39,#14,#70,#56,#6C,#38,#C,#1": four fixed values, then the eight
    // presets.
    mAqmEF->setText(AqmInstructions::MakeAqmInit(mPresets, NumberForm(mTypePM->currentIndex())));
}

void AqmWin::d4pm_Change() { RowChanged(kEntryMode); }
void AqmWin::d8pm_Change() { RowChanged(kDisplay); }
void AqmWin::d16pm_Change() { RowChanged(kShift); }
void AqmWin::d32pm_Change() { RowChanged(kFunctionSet); }
void AqmWin::d128pm_Change() { RowChanged(kDdramAddress); }
void AqmWin::d16epm_Change() { RowChanged(kOscillator); }
void AqmWin::d64epm_Change() { RowChanged(kIconAddress); }
void AqmWin::d80epm_Change() { RowChanged(kPower); }
void AqmWin::d96epm_Change() { RowChanged(kFollower); }
void AqmWin::d112epm_Change() { RowChanged(kContrast); }
void AqmWin::CgramEF_TextChange() { RowChanged(kCgramAddress); }

void AqmWin::PrisetPM_Change(int index)
{
    // Rereads only the changed position; the other seven keep the bytes stored earlier.
    SetPrisetData(index);
    MakeAqmInit();
}

void AqmWin::TypePM_Change()
{
    // Rewrites the stored bytes in the new form without rereading the decimal fields.
    MakeAqmInit();
}

void AqmWin::PushButton1_Action()
{
    // Rereads all positions, which is how changed rows and decimal numbers typed by hand reach the
    // line. Text typed into mAqmEF itself is replaced.
    for (int i = 0; i < kPresetCount; ++i)
        SetPrisetData(i);
    MakeAqmInit();
}

void AqmWin::Event_Open()
{
    // Fills mPresets and the output line once, so the window opens with a complete sequence.
    PushButton1_Action();
}
