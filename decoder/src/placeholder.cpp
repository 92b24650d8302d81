// The decoder's hand-written stages live in this folder, one file per stage.
namespace zan_detail { int placeholder_keeps_the_library_non_empty = 0; }
