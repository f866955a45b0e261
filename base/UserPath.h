#pragma once

/// Whether saves, the log and the configuration go under the Documents folder. Setting "tovanquelis2_dev_vers" to a
/// digit other than 0 keeps them in the working folder; the variable is read once.
bool UseUserFolder();

/// The name under which a user file is written: `relative` itself without a user folder. The result rotates like that
/// of `ToForwardSlashes`. Whoever writes the file creates its folders (`platform::CreateParentFolders`).
const char* MakeUserPath(const char* relative);
