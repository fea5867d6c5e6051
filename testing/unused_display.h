// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// An X display name, «:N», that no server holds now: neither its socket
// /tmp/.X11-unix/XN nor its lock /tmp/.XN-lock exists. For the tests of a
// start whose display has no server behind it, whatever servers the machine
// runs (xvfb-run takes :99 and up).
QString UnusedDisplay();
