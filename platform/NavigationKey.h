#pragma once

// The keys that move within a place a dialog paints itself.
enum class NavigationKey { left, right, up, down, pageUp, pageDown, home, end };
