#pragma once
// Where pasted or inserted items go, relative to the selection.

enum InsertionPosition : int {
    INSERT_AFTER = 0,
    INSERT_BEFORE = 1,
};
