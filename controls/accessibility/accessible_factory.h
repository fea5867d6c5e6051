// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The interfaces assistive tools are given for the layer's own controls, for
// QAccessible::installFactory; null for every other class.
QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object);

// Installs AccessibleFactory. Call it before any control exists: Qt keeps the
// first interface made for an object.
void InstallAccessibleFactory();
