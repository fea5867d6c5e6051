// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace table {

class TableWindow;

// At start, as editors do: when an ended or crashed session kept a setup with
// unsaved changes, asks whether to restore it into the window. The file is
// removed once the user has chosen to restore it or to delete it; « Plus
// tard » keeps it for the next start. Call from the message loop.
void OfferKeptSetup(TableWindow& window);

} // namespace table
