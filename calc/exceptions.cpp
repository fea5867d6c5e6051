// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/exceptions.h"

namespace calc {

EVariantError::EVariantError() : Exception(kVariantErrorMessage) {}

EOverflow::EOverflow() : Exception("Débordement de virgule flottante") {}

EInvalidOp::EInvalidOp() : Exception("Opération de virgule flottante incorrecte") {}

} // namespace calc
