// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// User actions on the main window decoded from bytes: the window fuzzer reads
// them from libFuzzer's input, the stress tests from a seeded generator. Every
// byte sequence decodes to some actions, and every action is something a user
// can do with the keyboard or the mouse.

#include <QString>
#include <cstdint>
#include <span>

class TUpDown;

enum class ActionKind : std::uint8_t {
    Type,            // characters typed where the focus is; a tab character is the Tab key
    Retype,          // Ctrl+A, then the characters
    Tab,             // the Tab key
    BackTab,         // Shift+Tab
    ClickBox,        // a click into an edit box
    ClickArrow,      // a click on a spinner arrow
    HoldArrow,       // a spinner arrow held down for some repetitions
    ClickPreset,     // a click on a preset button
    Key,             // arrow keys, editing keys and shortcuts
    Paste,           // text put on the clipboard, then Ctrl+V
    ClickBackground, // a click on the window's own surface
};

struct UserAction {
    ActionKind kind = ActionKind::Tab;
    int target = 0; // the box, spinner, group or key, from 0
    int detail = 0; // up (odd) or down, the button, the click's x, the repetitions
    QString text;   // typed or pasted
};

enum class Alphabet {
    AnyCharacter, // any UTF-16 unit, lone surrogates included
    Keyboard,     // digits, signs, separators, blanks and a few letters
};

class ActionDecoder {
public:
    ActionDecoder(std::span<const std::uint8_t> bytes, Alphabet alphabet)
        : bytes_(bytes), alphabet_(alphabet) {}

    bool AtEnd() const { return position_ >= bytes_.size(); }
    UserAction Next();

private:
    int Byte(); // 0 once the bytes have run out
    QString Text(int length);

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    Alphabet alphabet_;
};

// Does the action to Form1 with Qt Test's keyboard and mouse, then lets the
// events it posted run. An error box it raises must be closed by a watcher.
void Perform(const UserAction& action);

// The spinner whose step the action asks for (an arrow, or Up or Down in the
// box it is attached to), or nullptr.
TUpDown* SteppedSpinner(const UserAction& action);

// One line for the log of a failing sequence.
QString Describe(const UserAction& action);
