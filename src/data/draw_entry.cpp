/*
 * Handles the draw entry fields of the update page: the three boxes MEUPDATAText(0..2), the
 * history list MEUPDATALIST1 and its count label Label1(50). A click on the list cuts the selected
 * record by the year, issue and number digit counts of the settings and fills the boxes. A key
 * press filters to digits, moves focus on Enter and passes a digit on to the next box when one is
 * full. AddDraw joins the three boxes back into one record. bindDrawEntryHandlers captures the
 * Session by reference, so the Session must outlive the form's handlers.
 */
#include "data/draw_entry.h"

#include <cmath>
#include <optional>

#include "data/settings.h"
#include "forms/utf8.h"
#include "numbers/digits.h"
#include "platform/vb.h"

namespace data {

namespace {

// Codes that can come back from the digit filter besides digits; a result of 0 means the key is
// dropped.
constexpr int kBackspace = 8;
constexpr int kEnter = 13;

// Qt delivers characters, the digit filter takes key codes: the full-width digits become their
// GBK codes and every other character outside ASCII becomes 0, so that none of them can pass
// for a digit (U+A3B0 is a Yi syllable, U+10031 shares its low 16 bits with "1").
int gbkKeyCode(int key) {
    // Example: U+FF13, the full-width 3, gives 0xA3B0 + 3 = 0xA3B3.
    if (key >= 0xFF10 && key <= 0xFF19) return 0xA3B0 + (key - 0xFF10);
    if (key < 0 || key >= 0x80) return 0;
    return key;
}

// The part of t from character start (1-based) with len characters, as Mid takes it; nothing
// when the start is below 1 or the length negative (the statement fails and is skipped).
std::optional<std::string> mid(const std::string& t, double start, double len) {
    // Start and length are rounded half to even first, so a start of 2.5 becomes 2 and a start of
    // 3.5 becomes 4.
    double s = platform::RoundHalfEven(start), n = platform::RoundHalfEven(len);
    // The negated comparisons also reject NaN; values beyond the int range are refused as well.
    if (!(s >= 1) || !(n >= 0) || s > 2147483647.0 || n > 2147483647.0) return std::nullopt;
    // Positions count code points, not bytes, so a Chinese character is one character.
    std::u32string chars = forms::utf8::decode(t);
    std::size_t from = static_cast<std::size_t>(s) - 1;
    // A start past the end gives an empty text, not a failure.
    if (from >= chars.size()) return std::string();
    // A length running past the end is cut to what remains: ("12345", 4, 9) gives "45".
    std::size_t count = std::min(static_cast<std::size_t>(n), chars.size() - from);
    std::string out;
    for (std::size_t i = from; i < from + count; ++i) out += forms::utf8::encode(chars[i]);
    return out;
}

// Frames or boxes that the form lacks are skipped.
void setDrawFieldsVisible(forms::Form& form1, bool visible) {
    for (const char* frame : {"Frame1", "Frame2", "Frame3"})
        if (auto* c = form1.find(frame)) c->setVisible(visible);
    for (int i = 0; i < 3; ++i)
        if (auto* c = form1.find("MEUPDATAText", i)) c->setVisible(visible);
}

}  // namespace

// Duplicate items collapse into one entry of the set.
KnownRecords KnownRecordsOf(const forms::ListBox& historyList) {
    KnownRecords known;
    known.reserve(historyList.items().size());
    for (const auto& item : historyList.items()) known.insert(item);
    return known;
}

std::string HistoryCountText(long long n) { return "共有历史开奖号" + platform::Str(static_cast<double>(n)) + "期"; }

forms::ListBox& HistoryList(const forms::Form& form1) { return form1.get<forms::ListBox>("MEUPDATALIST1"); }
forms::Label& HistoryCountLabel(const forms::Form& form1) { return form1.get<forms::Label>("Label1", 50); }
forms::TextBox& DrawEntryBox(const forms::Form& form1, int i) { return form1.get<forms::TextBox>("MEUPDATAText", i); }

void AddDraw(forms::Form& form1, const KnownRecords& known) {
    // The record is the three texts run together with no separator. known is not updated here, so
    // the same record added twice against one set is listed twice.
    std::string record = DrawEntryBox(form1, 0).text() + DrawEntryBox(form1, 1).text() + DrawEntryBox(form1, 2).text();
    auto& list = HistoryList(form1);
    if (!known.contains(record)) list.addItem(record);
    // The label is rewritten after every call, whether or not a record was added.
    HistoryCountLabel(form1).setCaption(HistoryCountText(list.listCount()));
}

void HistoryListClick(forms::Form& form1, const Session& s) {
    const auto& list = HistoryList(form1);
    // With no selection (index -1) the record is empty, so mid gives "" for every non-negative
    // length and the boxes are cleared.
    std::string t = list.listIndex() >= 0 ? list.item(list.listIndex()) : std::string();
    double a = EntryNumber(s.settings, kYearDigits);
    double b = EntryNumber(s.settings, kIssueDigits);
    double c = EntryNumber(s.settings, kNumberDigits);
    if (auto part = mid(t, 1, a)) DrawEntryBox(form1, 0).setText(*part);
    // Each part starts where the one before it ends: with 4, 3 and 3 digits, "1234567890" gives
    // "1234", "567" and "890". A negative count leaves that box unchanged.
    if (auto part = mid(t, a + 1, b)) DrawEntryBox(form1, 1).setText(*part);
    if (auto part = mid(t, a + b + 1, c)) DrawEntryBox(form1, 2).setText(*part);
}

void DrawEntryKeyPress(forms::EventArgs& e, const Session& s) {
    // The filtered code is written back at once, so a dropped key reaches the box as 0.
    int k = numbers::DigitKeyFilter(gbkKeyCode(e.key));
    e.key = k;
    if (k == 0 || k == kBackspace) return;
    const int i = e.index;
    forms::Form& form1 = e.form;
    // Enter moves from box 0 to 1 and from 1 to 2; box 2 keeps the focus. Indexes above 2 move on
    // to the next box of the array when one exists.
    if (k == kEnter) {
        if (i >= 0 && i < 2)
            form1.setFocus(&DrawEntryBox(form1, i + 1));
        else if (i > 2 && form1.has("MEUPDATAText", i + 1))
            form1.setFocus(&form1.control("MEUPDATAText", i + 1));
        return;
    }
    // Only the three draw boxes are length-limited; other indexes type freely.
    if (i < 0 || i > 2) return;
    auto& box = DrawEntryBox(form1, i);
    // kYearDigits + i reads the year, issue and number entries in turn for i = 0, 1 and 2.
    double full = EntryNumber(s.settings, kYearDigits + i);
    if (forms::utf8::length(box.text()) < full) return;  // room left: typed as usual
    e.key = 0;
    if (i == 2) return;
    auto& next = DrawEntryBox(form1, i + 1);
    // The digit replaces whatever the next box held, and the caret goes behind it so typing
    // continues there.
    next.setText(std::string(1, static_cast<char>(k)));
    form1.setFocus(&next);
    next.setSelStart(1);
    next.setSelLength(0);
}

void DrawEntryTabChanged(forms::Form& form1) {
    int tab = form1.get<forms::TabStrip>("XTab4", 0).activeTab();
    setDrawFieldsVisible(form1, tab != 3 && tab != 4);
}

void bindDrawEntryHandlers(forms::Form& form1, Session& s) {
    form1.on("MEUPDATALIST1", forms::Event::Click, [&s](forms::EventArgs& e) { HistoryListClick(e.form, s); });
    form1.on("MEUPDATAText", forms::Event::KeyPress, [&s](forms::EventArgs& e) { DrawEntryKeyPress(e, s); });
    form1.on("XTab4", forms::Event::TabSwitched, [](forms::EventArgs& e) {
        // Only switches of XTab4(0) touch the fields; other indexes of the array are ignored.
        if (e.index == 0) DrawEntryTabChanged(e.form);
    });
}

}  // namespace data
