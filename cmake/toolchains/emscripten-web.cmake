# SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page's build: Debian's emscripten toolchain, its optimiser given the
# Node modules it needs (acorn) at link time.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
# The calculator reports a text that is no integer by an exception, which the
# entry point catches: WebAssembly's own exceptions, far faster than emulated ones.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions")
