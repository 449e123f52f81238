#pragma once

// The adjustment files keep 128 characters of comment, so the comment edits
// of the pages refuse what goes beyond, where it was typed or pasted, as a
// length-limited field does. Which edit holds a comment is the page's.

class QPlainTextEdit;

inline constexpr int kCommentLimit = 128;

// Takes out of `edit` the characters beyond `limit` that were last typed or
// pasted before the cursor, and leaves the cursor after what was kept.
// Connect it to the edit's textChanged.
void holdCommentLength(QPlainTextEdit& edit, int limit = kCommentLimit);
