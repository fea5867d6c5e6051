// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TForm1;

// Builds the main window from its layout tables, in one step: the window's
// settings, the 24 controls in creation order with their events bound, the
// Tab order, each spinner attached to its edit box, the preset columns.
void LoadMainLayout(TForm1& form);
