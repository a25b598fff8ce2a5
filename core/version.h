// SPDX-License-Identifier: GPL-3.0-or-later
// The game's version, written once: the window and reversi-cli show it, and CMakeLists.txt
// reads it for project(), so the package and the metainfo carry the same number.
#pragma once

#define REVERSI_VERSION "2.1.1"
