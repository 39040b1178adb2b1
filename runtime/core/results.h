#pragma once

// What events and functions return.
inline constexpr int success = 1;
inline constexpr int no_action = 0;
inline constexpr int failure = -1;

// What an event returns that may stop what is about to happen.
inline constexpr int allow = 0;
inline constexpr int refuse = 1;
