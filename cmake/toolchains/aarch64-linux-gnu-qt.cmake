# SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build of the whole program for 64-bit ARM (arm64) against Debian's
# multiarch Qt (qt6-base-dev:arm64 beside the build machine's qt6-base-dev):
# the plain arm64 toolchain, plus where Debian keeps the target's libraries and
# CMake packages, the build machine's Qt tools (moc, rcc, uic), and qemu to
# run the target's tests.
include(${CMAKE_CURRENT_LIST_DIR}/aarch64-linux-gnu.cmake)

# Debian installs the target's libraries in /usr/lib/aarch64-linux-gnu.
list(APPEND CMAKE_FIND_ROOT_PATH /)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Qt's tools run on the build machine: its own Qt's, by its own multiarch name.
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
    OUTPUT_VARIABLE dev_build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${dev_build_multiarch}/cmake)

# ctest runs the target's programs under qemu, which finds the target's
# loader and libraries where multiarch put them.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
