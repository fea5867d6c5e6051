// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/up_down.h"

#include "calc/grouped_digits/grouped_digits.h"
#include "controls/edit.h"
#include "controls/guarded.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLocale>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>

namespace {

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow, const QString& name,
                       const QString& accessibleName) {
    // The button is a child of the given parent, which deletes it, so the raw pointers up_ and
    // down_ need no cleanup.
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    button->setArrowType(arrow);
    // A press leaves the keyboard focus where it is, so an edit box being typed in keeps receiving
    // the Up and Down keys that eventFilter turns into steps.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    return button;
}

} // namespace

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent),
      up_(MakeArrow(this, Qt::UpArrow, QStringLiteral("UpButton"), QStringLiteral("Augmenter"))),
      down_(MakeArrow(this, Qt::DownArrow, QStringLiteral("DownButton"),
                      QStringLiteral("Diminuer"))) {
    setFocusPolicy(Qt::NoFocus);
    // A held arrow repeats: Qt emits pressed again at every repetition.
    connect(up_, &QToolButton::pressed, this,
            [this] { Guarded([this] { Step(TUDBtnType::btNext); }); });
    connect(down_, &QToolButton::pressed, this,
            [this] { Guarded([this] { Step(TUDBtnType::btPrev); }); });
}

// A null edit detaches the spinner. The position overwrites whatever text the new box held; that
// text is not taken up.
void TUpDown::SetAssociate(TEdit* edit) {
    if (associate_ != nullptr) {
        associate_->removeEventFilter(this);
    }
    associate_ = edit;
    associateObject_ = edit;
    if (edit != nullptr) {
        edit->installEventFilter(this);
        edit->SetText(QString::number(position_));
        Attach();
    }
}

TEdit* TUpDown::Associate() const {
    return associate_;
}

void TUpDown::SetMin(std::int16_t min) {
    min_ = min;
    position_ = Clamp(position_);
}

void TUpDown::SetMax(std::int16_t max) {
    max_ = max;
    position_ = Clamp(position_);
}

// Treats a Max below Min as equal to Min, because std::clamp requires ordered bounds: with Min
// raised to 150 while Max is still 100, every value becomes 150. The 64-bit parameter lets callers
// add an increment without overflow before the result is narrowed.
std::int16_t TUpDown::Clamp(std::int64_t value) const {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, min_, std::max(min_, max_)));
}

std::int16_t TUpDown::Position() {
    TakeUpText();
    return position_;
}

void TUpDown::SetPosition(std::int32_t value) {
    const std::int16_t before = position_;
    position_ = Clamp(value);
    WriteText();
    Announce(before);
}

// TakeUpText comes first so that a number just typed is the base of the step, not the position
// held before it.
void TUpDown::Step(TUDBtnType direction) {
    TakeUpText();
    const int delta = direction == TUDBtnType::btNext ? increment_ : -increment_;
    // Set before OnChanging runs, so that the handler can read it through PendingPosition. From 98
    // with an increment of 5 and a Max of 100, it is 100.
    pending_ = Clamp(std::int64_t{position_} + delta);
    if (pending_ == position_) {
        return;
    }
    bool allowChange = true;
    if (OnChanging) {
        OnChanging(this, allowChange);
    }
    if (!allowChange) {
        return;
    }
    const std::int16_t before = position_;
    // Computed afresh instead of copied from pending_, since the handler may have moved the
    // position or the bounds. The increment is still the one read at the start.
    position_ = Clamp(std::int64_t{position_} + delta);
    if (position_ == before) {
        return;
    }
    WriteText();
    Announce(before);
    if (OnClick) {
        // The direction comes from the actual move, not from the arrow: with a negative increment
        // the up arrow lowers the position and reports btPrev.
        OnClick(this, position_ > before ? TUDBtnType::btNext : TUDBtnType::btPrev);
    }
}

void TUpDown::StepToward(std::int32_t value) {
    // An unreachable value is replaced by the nearest bound, which the steps can reach. From 0
    // with an increment of 5, a target of 12 gives 5, 10, 15 and stops there.
    const std::int16_t target = Clamp(value);
    TakeUpText();
    const bool up = target > position_;
    const auto shortOfTarget = [&] { return up ? position_ < target : position_ > target; };
    // Each step moves or ends the walk, so the range bounds the number of steps.
    for (int steps = max_ - min_; steps > 0 && shortOfTarget(); --steps) {
        const std::int16_t before = position_;
        Step(up ? TUDBtnType::btNext : TUDBtnType::btPrev);
        // Nothing moved, for instance because OnChanging refused the step, so asking again is
        // pointless.
        if (position_ == before) {
            break;
        }
    }
}

void TUpDown::TakeUpText() {
    if (associate_ == nullptr) {
        return;
    }
    // The range is tested on the 64-bit value, before narrowing, so 70000 cannot wrap into an
    // acceptable position. The box's text is left as typed until the next WriteText.
    if (const auto value = ReadPositionText(associate_->Text());
        value && *value >= min_ && *value <= max_) {
        const std::int16_t before = position_;
        position_ = static_cast<std::int16_t>(*value);
        Announce(before);
    }
}

void TUpDown::WriteText() {
    if (associate_ != nullptr) {
        associate_->SetText(PositionText(position_));
    }
}

// Assistive tools hear of every change of the position, however it came.
void TUpDown::Announce(std::int16_t before) {
    if (position_ != before) {
        QAccessibleValueChangeEvent changed(this, int{position_});
        QAccessible::updateAccessibility(&changed);
    }
}

QString TUpDown::PositionText(int value) {
    const QLocale locale;
    // Widened before taking the absolute value, as the lowest int has no positive counterpart in
    // int. The sign is added at the end, so it never counts as a digit in the grouping.
    const QString digits = QString::number(std::abs(static_cast<long long>(value)));
    QString text;
    // The C locale defines no grouping: its digits stay plain. Qt gives the C
    // locale a separator all the same, and the one taken from LANG=C does not
    // even omit it.
    const bool grouped = locale.language() != QLocale::C &&
                         !locale.numberOptions().testFlag(QLocale::OmitGroupSeparator);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes in where the digits still to come are a multiple of three: in 12345
        // that is before index 2, with three left. Testing i > 0 keeps 123 from starting with one.
        if (grouped && i > 0 && (digits.size() - i) % 3 == 0) {
            text += locale.groupSeparator();
        }
        text += digits[i];
    }
    return value < 0 ? locale.negativeSign() + text : text;
}

std::optional<std::int64_t> TUpDown::ReadPositionText(const QString& text) {
    const QLocale locale;
    // Uses the same separator and minus sign from the default locale as PositionText writes.
    const auto read =
        calc::ReadGroupedDigits(text.toStdU32String(), locale.groupSeparator().toStdU32String(),
                                locale.negativeSign().toStdU32String(), {});
    if (!read) {
        return std::nullopt;
    }
    const auto magnitude = static_cast<std::int64_t>(read->magnitude);
    return read->negative ? -magnitude : magnitude;
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == associateObject_) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                Guarded([this, up = key->key() == Qt::Key_Up] {
                    Step(up ? TUDBtnType::btNext : TUDBtnType::btPrev);
                });
                // The key is consumed even when the step was refused or stood at a bound, so the
                // edit box never acts on it itself.
                return true;
            }
            break;
        }
        case QEvent::Move:
        case QEvent::Resize:
            Attach();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Needs an associated box. Its geometry is relative to its parent, so the spinner lines up only if
// both have the same parent. The left edge is x plus width, as QRect::right() would fall one pixel
// short: a box at 10, 80 wide, puts it at 90.
void TUpDown::Attach() {
    const QRect box = associate_->geometry();
    setGeometry(box.x() + box.width(), box.y(), width(), box.height());
}

void TUpDown::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The lower arrow takes the odd pixel, leaving no gap: a height of 25 splits into 12 and 13.
    const int upper = height() / 2;
    up_->setGeometry(0, 0, width(), upper);
    down_->setGeometry(0, upper, width(), height() - upper);
}
