// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

class QToolButton;
class TEdit;

// Which way a step moved the position: next when it rose, previous when it fell.
enum class TUDBtnType { btNext, btPrev };

using TUDClickEvent = std::function<void(QObject* Sender, TUDBtnType Button)>;
using TUDChangingEvent = std::function<void(QObject* Sender, bool& AllowChange)>;

// A spinner: an up and a down arrow standing at the right edge of the edit box
// it is attached to, named "Augmenter" and "Diminuer" for assistive tools. It holds a 16-bit
// position within Min..Max and writes it into the edit box, digits grouped by threes with the
// user's locale's group separator. Its arrows, and the Up and Down keys in the edit box, step it.
class TUpDown : public QWidget {
    Q_OBJECT

public:
    explicit TUpDown(QWidget* parent);

    // Attaches the edit box: the spinner stands against its right edge with
    // its top and height, and the box shows the position in plain digits.
    void SetAssociate(TEdit* edit);
    TEdit* Associate() const;

    std::int16_t Min() const { return min_; }
    std::int16_t Max() const { return max_; }
    void SetMin(std::int16_t min);
    void SetMax(std::int16_t max);
    int Increment() const { return increment_; }
    void SetIncrement(int increment) { increment_ = increment; }

    // Takes up the edit box's text first when it is a number in the spinner's
    // own form within Min..Max; otherwise the position stays as it was.
    std::int16_t Position();
    // The position as it stands, without taking up the text.
    std::int16_t HeldPosition() const { return position_; }
    // Keeps the value within Min..Max, then writes the position into the edit
    // box. Runs no event.
    void SetPosition(std::int32_t value);

    // During OnChanging: the position that the step under way will produce.
    std::int16_t PendingPosition() const { return pending_; }

    // One arrow step: take up the text, OnChanging, move by Increment (no
    // further than a bound, and a press that cannot move is no step at all),
    // write the text, OnClick.
    void Step(TUDBtnType direction);
    // Steps toward the value, one full step at a time as if an arrow were
    // pressed that often, until the position reaches or passes it or a step
    // does not move.
    void StepToward(std::int32_t value);

    TUDChangingEvent OnChanging;
    TUDClickEvent OnClick;

    // The spinner's text form of a value, in the user's locale of the moment:
    // digits grouped by threes, unless the locale defines no grouping.
    static QString PositionText(int value);
    // Reads the spinner's text form: an optional minus sign, then digits with
    // the locale's group separator allowed between them (when the separator is
    // a kind of space, any of a blank, U+00A0 and U+202F). Nothing else.
    static std::optional<std::int64_t> ReadPositionText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void TakeUpText();
    void WriteText();
    void Announce(std::int16_t before);
    void Attach();
    std::int16_t Clamp(std::int64_t value) const;

    QToolButton* up_;
    QToolButton* down_;
    QPointer<TEdit> associate_;
    // The same object, for comparing with the objects whose events are
    // filtered: a box being destroyed is no longer a TEdit.
    QPointer<QObject> associateObject_;
    std::int16_t min_ = 0;
    std::int16_t max_ = 100;
    std::int16_t position_ = 0;
    std::int16_t pending_ = 0;
    int increment_ = 1;
};
