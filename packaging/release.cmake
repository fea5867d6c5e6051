# SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The release is the changelog's latest entry: its version must be the
# project's, and its day is DEV_RELEASE_DATE (YYYY-MM-DD), the release date
# that the metadata and the manual pages give.
file(STRINGS debian/changelog dev_changelog ENCODING UTF-8)
list(GET dev_changelog 0 dev_line)
if(NOT dev_line MATCHES "^developpements \\(([^)]+)\\) ")
    message(FATAL_ERROR "packaging/debian/changelog: the first line names no version")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/debian/changelog: its latest entry is version "
        "${CMAKE_MATCH_1}, the project's is ${PROJECT_VERSION}: add an entry for it")
endif()

list(FILTER dev_changelog INCLUDE REGEX "^ -- ")
list(GET dev_changelog 0 dev_line)
set(dev_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(dev_line MATCHES ", ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(dev_day ${CMAKE_MATCH_1})
    set(dev_year ${CMAKE_MATCH_3})
    list(FIND dev_months ${CMAKE_MATCH_2} dev_month)
endif()
if(NOT DEFINED dev_month OR dev_month EQUAL -1)
    message(FATAL_ERROR "packaging/debian/changelog: no date in \"${dev_line}\"")
endif()
math(EXPR dev_month "${dev_month} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" dev_month ${dev_month})
string(REGEX REPLACE "^([0-9])$" "0\\1" dev_day ${dev_day})
set(DEV_RELEASE_DATE ${dev_year}-${dev_month}-${dev_day})
