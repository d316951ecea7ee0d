#pragma once

#include <string>
#include <vector>

/// One line for each fault of the texts and icons on the screen: cut short, beyond their box or the
/// screen's edge, on top of one another, or with a character that no font draws.
///
/// What a scroll view holds may lie outside it, and what a sheet or a dim covers overlaps nothing.
std::vector<std::string> FindTextFaults();
