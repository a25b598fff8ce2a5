// SPDX-License-Identifier: GPL-3.0-or-later
// Whether this build runs the code many times slower than the optimised one: a build with
// assertions on (Debug, as the sanitizer runs are) or with a sanitizer. The heavy
// known-answer tests check a light subset there, so that every configuration stays quick.
// The compiler says it; no build setting has to.
#pragma once

namespace reversi::testing {

#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSlowBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kSlowBuild = true;
#else
inline constexpr bool kSlowBuild = false;
#endif
#else
inline constexpr bool kSlowBuild = false;
#endif

}  // namespace reversi::testing
