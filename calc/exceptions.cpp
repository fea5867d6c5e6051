#include "calc/exceptions.h"

namespace calc {

EVariantError::EVariantError() : Exception(kVariantErrorMessage) {}

EOverflow::EOverflow() : Exception("Débordement de virgule flottante") {}

EInvalidOp::EInvalidOp() : Exception("Opération de virgule flottante incorrecte") {}

} // namespace calc
