// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/window_actions.h"

#include "window/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <array>

namespace {

// Turns bytes into user actions on Form1 and plays them with Qt Test's keyboard and mouse.
// ActionDecoder::Next reads a byte for the kind and then the bytes that kind needs; Perform plays
// the action where the focus or the target is, and Describe puts it into words. Table indices are
// reduced by a remainder on decoding, so Perform and Describe use them unchecked. The number of
// kinds comes from the last enumerator: one added after ClickBackground would not be decoded until
// this line names it.
constexpr int kActionKinds = static_cast<int>(ActionKind::ClickBackground) + 1;

// What users type into number boxes, and what the locales' number forms use.
const QString kKeyboard = QStringLiteral("0123456789 0123456789-+,.\u00A0\u202F\u2212aAezé\t");

struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// Next picks a row by a remainder of the table's size, so adding, removing or moving a row changes
// what a stored byte sequence does.
const KeyStroke kKeys[] = {
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
};

std::array<TEdit*, 5> Boxes() {
    return {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5};
}

std::array<TUpDown*, 5> Spinners() {
    return {Form1->UpDown1, Form1->UpDown2, Form1->UpDown3, Form1->UpDown4, Form1->UpDown5};
}

std::array<TRadioGroup*, 4> Groups() {
    return {Form1->RadioGroup1, Form1->RadioGroup2, Form1->RadioGroup3, Form1->RadioGroup4};
}

QAbstractButton* Arrow(TUpDown* spinner, bool up) {
    // The arrows are found by object name; under another name the result would be nullptr.
    return spinner->findChild<QAbstractButton*>(up ? "UpButton" : "DownButton");
}

// Keys go where the focus is; with no focus, to the window as a whole.
QWidget* KeyTarget() {
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused : Form1;
}

// Qt Test types printable ASCII and Tab by key code; other characters go as key text.
void TypeText(const QString& text) {
    for (const QChar c : text) {
        if ((c.unicode() >= 0x20 && c.unicode() < 0x7F) || c == u'\t') {
            QTest::keyClick(KeyTarget(), c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, KeyTarget(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }
}

// The arrow repeats quickly so that a long hold takes little time; the
// handlers see the same steps whatever the rate.
void HoldArrow(QAbstractButton* arrow, int repetitions) {
    arrow->setAutoRepeatDelay(1);
    arrow->setAutoRepeatInterval(1);
    int presses = 0;
    // Connected before the mouse goes down, so that the first press counts too: of 5 repetitions
    // the repeat timer gives four.
    const auto counter =
        QObject::connect(arrow, &QAbstractButton::pressed, arrow, [&presses] { ++presses; });
    QTest::mousePress(arrow, Qt::LeftButton);
    QElapsedTimer held;
    held.start();
    // The repeat timer wakes the wait; the deadline only guards against a hang.
    while (presses < repetitions && arrow->isDown() && held.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // The lambda writes to the local presses, so it must be cut off before this function returns.
    QObject::disconnect(counter);
    QTest::mouseRelease(arrow, Qt::LeftButton);
}

} // namespace

int ActionDecoder::Byte() {
    return position_ < bytes_.size() ? bytes_[position_++] : 0;
}

QString ActionDecoder::Text(int length) {
    QString text;
    // Stops with the bytes instead of filling up with zeros, so the text may be shorter than asked
    // for, even empty.
    for (int i = 0; i < length && !AtEnd(); ++i) {
        const int b = Byte();
        // Under AnyCharacter, 32 of the 256 byte values announce a free UTF-16 unit made from two
        // more bytes; the others still give a keyboard character, so that numbers stay frequent.
        if (alphabet_ == Alphabet::AnyCharacter && b >= 0xE0) {
            text += QChar(static_cast<char16_t>(Byte() | Byte() << 8));
        } else {
            // The digits stand twice in kKeyboard and so come up more often than the signs and
            // letters.
            text += kKeyboard[b % kKeyboard.size()];
        }
    }
    return text;
}

UserAction ActionDecoder::Next() {
    UserAction action;
    // With eleven kinds, byte 14 gives 14 % 11 = 3, BackTab.
    action.kind = static_cast<ActionKind>(Byte() % kActionKinds);
    switch (action.kind) {
    case ActionKind::Type:
    case ActionKind::Retype:
    case ActionKind::Paste:
        action.text = Text(1 + Byte() % 16);
        break;
    case ActionKind::Tab:
    case ActionKind::BackTab:
        break;
    case ActionKind::ClickBox:
        action.target = Byte() % 5;
        action.detail = Byte();
        break;
    case ActionKind::ClickArrow:
        action.target = Byte() % 5;
        action.detail = Byte() % 2;
        break;
    case ActionKind::HoldArrow: {
        const int b = Byte();
        action.target = b % 5;
        // The lowest bit holds the direction, the rest the repetitions. Bytes 7 and 45 give target
        // 2, direction 1 and 2 + 5 = 7 repetitions, so detail is 15; Perform gets them back as 15
        // % 2 = 1, up, and 15 / 2 = 7.
        action.detail = (b / 5) % 2 + 2 * (2 + Byte() % 40); // direction and 2..41 repetitions
        break;
    }
    case ActionKind::ClickPreset:
        action.target = Byte() % 4;
        action.detail = Byte();
        break;
    case ActionKind::Key:
        action.target = Byte() % static_cast<int>(std::size(kKeys));
        break;
    case ActionKind::ClickBackground:
        action.target = Byte();
        action.detail = Byte();
        break;
    }
    return action;
}

void Perform(const UserAction& action) {
    switch (action.kind) {
    case ActionKind::Type:
        TypeText(action.text);
        break;
    case ActionKind::Retype:
        QTest::keyClick(KeyTarget(), Qt::Key_A, Qt::ControlModifier);
        TypeText(action.text);
        break;
    case ActionKind::Tab:
        QTest::keyClick(KeyTarget(), Qt::Key_Tab);
        break;
    case ActionKind::BackTab:
        QTest::keyClick(KeyTarget(), Qt::Key_Tab, Qt::ShiftModifier);
        break;
    case ActionKind::ClickBox: {
        TEdit* box = Boxes()[static_cast<std::size_t>(action.target)];
        // The remainder keeps the click inside the box: detail 200 in a box 60 wide lands at x =
        // 20. The max keeps a box of no width from causing a division by zero.
        QTest::mouseClick(box, Qt::LeftButton, {},
                          QPoint(action.detail % std::max(1, box->width()), box->height() / 2));
        break;
    }
    case ActionKind::ClickArrow:
        QTest::mouseClick(
            Arrow(Spinners()[static_cast<std::size_t>(action.target)], action.detail % 2 == 1),
            Qt::LeftButton);
        break;
    case ActionKind::HoldArrow:
        HoldArrow(
            Arrow(Spinners()[static_cast<std::size_t>(action.target)], action.detail % 2 == 1),
            action.detail / 2);
        break;
    case ActionKind::ClickPreset: {
        TRadioGroup* group = Groups()[static_cast<std::size_t>(action.target)];
        // An empty group has no button to click, and a remainder by its count would divide by
        // zero.
        if (const auto count = group->Items().size(); count > 0) {
            QTest::mouseClick(group->Button(action.detail % static_cast<int>(count)),
                              Qt::LeftButton);
        }
        break;
    }
    case ActionKind::Key: {
        const KeyStroke& stroke = kKeys[action.target];
        QTest::keyClick(KeyTarget(), stroke.key, stroke.modifiers);
        break;
    }
    case ActionKind::Paste:
        QApplication::clipboard()->setText(action.text);
        QTest::keyClick(KeyTarget(), Qt::Key_V, Qt::ControlModifier);
        break;
    case ActionKind::ClickBackground: {
        // Both bytes are scaled to the surface, whatever its size: on a width of 400, 128 gives x
        // = 200 and 255 gives 398, still inside.
        QWidget* surface = Form1->ClientArea();
        QTest::mouseClick(surface, Qt::LeftButton, {},
                          QPoint(action.target * std::max(1, surface->width()) / 256,
                                 action.detail * std::max(1, surface->height()) / 256));
        break;
    }
    }
    QCoreApplication::processEvents();
}

TUpDown* SteppedSpinner(const UserAction& action) {
    const auto spinners = Spinners();
    switch (action.kind) {
    case ActionKind::ClickArrow:
    case ActionKind::HoldArrow:
        return spinners[static_cast<std::size_t>(action.target)];
    case ActionKind::Key:
        if (kKeys[action.target].key == Qt::Key_Up || kKeys[action.target].key == Qt::Key_Down) {
            for (TUpDown* spinner : spinners) {
                // The focus is read at the moment of the call, so ask before Perform when the
                // action could move it. With the focus outside the spinners' boxes, Up and Down
                // step nothing and the answer is nullptr.
                if (spinner->Associate() == QApplication::focusWidget()) {
                    return spinner;
                }
            }
        }
        return nullptr;
    default:
        return nullptr;
    }
}

QString Describe(const UserAction& action) {
    // Indexed by the kind, so the names must keep the order of ActionKind, and a new kind needs
    // its name at the same place.
    static const char* const kNames[] = {
        "type",       "retype",       "tab", "backtab", "click box",       "click arrow",
        "hold arrow", "click preset", "key", "paste",   "click background"};
    QString line = QString::fromLatin1(kNames[static_cast<int>(action.kind)]);
    switch (action.kind) {
    case ActionKind::Type:
    case ActionKind::Retype:
    case ActionKind::Paste: {
        QString units;
        for (const QChar c : action.text) {
            // Four hexadecimal digits for each unit tell apart characters that look alike or don't
            // print: a no-break space reads 00a0, a narrow one 202f.
            units += QStringLiteral(" %1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
        // Both texts go in with a single arg call, so a «%2» among the typed characters is not
        // taken for a place to fill.
        line += QStringLiteral(" «%1» (%2 )").arg(action.text, units);
        break;
    }
    case ActionKind::Key:
        line += QLatin1Char(' ') + QLatin1String(kKeys[action.target].name);
        break;
    case ActionKind::Tab:
    case ActionKind::BackTab:
        break;
    default:
        line += QStringLiteral(" %1 %2").arg(action.target).arg(action.detail);
        break;
    }
    return line;
}
