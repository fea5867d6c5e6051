# SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged files, before it packs them: drops the notes of
# the compilers' versions (.comment, .note) from the programs, as Debian's own
# packaging tools do.
file(GLOB dev_programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
if(NOT dev_programs)
    message(FATAL_ERROR "no program staged in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program IN LISTS dev_programs)
    execute_process(
        COMMAND "${CPACK_DEV_OBJCOPY}" --remove-section=.comment --remove-section=.note "${program}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
