#pragma once

// A colour is red + 256 * green + 65536 * blue. One with flag bits in its top byte is a palette role.
namespace colors {

constexpr int rgb(int red, int green, int blue) { return red + (green << 8) + (blue << 16); }

inline constexpr int window_text = 0x02000000;
inline constexpr int button_face = 0x04000000;
inline constexpr int transparent = 0x20000000;
inline constexpr int window = 0x40000000;

inline constexpr int black = rgb(0, 0, 0);
inline constexpr int white = rgb(255, 255, 255);
inline constexpr int silver = rgb(192, 192, 192);
inline constexpr int gray = rgb(128, 128, 128);
inline constexpr int navy = rgb(0, 0, 128);
inline constexpr int red = rgb(255, 0, 0);
inline constexpr int yellow = rgb(255, 255, 0);

// For lists with pictures, which the full highlight would swallow.
inline constexpr int pale_selection = rgb(0xd5, 0xe6, 0xfa);

}  // namespace colors
