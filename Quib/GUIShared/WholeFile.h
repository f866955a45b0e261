#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Whole files of the toolkit's file system. None reports a failure: the caller words it.

std::optional<std::string> ReadToolkitFile(const char* name);

/// 0, or -1 when the file cannot be replaced with every byte; then it keeps its old content.
int WriteToolkitFile(const char* name, std::string_view bytes);

/// A file's new content.
struct TFileText {
    const char* name;
    std::string_view bytes;
};

/// Where replacing files stopped.
struct TReplaceFailure {
    enum class Step { none, open, write, rename };

    explicit operator bool() const { return step != Step::none; }

    Step step = Step::none;
    size_t file = 0;  ///< The index of the file that failed.
};

/// Replaces files together. Where the file system can rename, each is written beside its place first, and only once all
/// are written do they take their places, in order: so after a failure every file has its old content, but for those
/// renamed before a rename that failed. Where it cannot, each is written in its place, and a failure writes the old
/// content back into those written so far.
TReplaceFailure ReplaceToolkitFiles(std::span<const TFileText> files);

/// The name beside a file under which its new content is written, where the file system can rename.
std::string StagedFileName(std::string_view name);
