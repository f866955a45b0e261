#pragma once

#include <string>
#include <string_view>

// A name that a data file gives, such as that of a font, a picture, a sound or a book, is taken inside the game's
// folder. Data is outside input: a form, a HUD script or a level of a mod must not read or name what lies elsewhere.
// What the user types himself, into the console or a file dialog, is his choice and is not held to this.

/// False for a name with a ".." part, a drive or a leading separator of either kind. A name is taken as far as its
/// first null character, where a file's path ends.
bool IsNameInsideGame(std::string_view name);

/// Whether a path names its parent folder somewhere, by a ".." between separators of either kind.
bool HasParentStep(std::string_view path);

/// What is said of a name refused by IsNameInsideGame: the file that gives it and the line there, counted from 1. A
/// file without lines, such as a save, has line 0; a name that comes from no file has an empty file.
std::string DescribeNameOutsideGame(std::string_view name, std::string_view file, int line);

/// The line, counted from 1, of the first appearance of `name` in `text`; 0 when it does not appear. For readers that
/// keep no lines of their own.
int LineOfName(std::string_view text, std::string_view name);
