#pragma once
// The program's pictures: its icon and the image list shared by the main toolbar and the dialogs'
// toolbars. All are our own SVG files compiled into the program, so no icon theme is needed.
#include <QIcon>
#include <QString>

namespace v32 {

// Number of pictures in the image list (numbered from 1).
inline constexpr int kImageListCount = 18;

// Resource path of picture n (1..18) of the image list; "" for any other number.
//  1 open project        2 update compare files  3 help             4 clear all
//  5 select all          6 scan                  7 project          8 objects
//  9 index              10 print                11 margins         12 header/footer
// 13 exit               14 save and quit        15 clear           16 get/set defaults
// 17 view code          18 print colours
QString ImageListPath(int picture);
QIcon ImageListIcon(int picture);

// Registers the compiled-in pictures; the functions below call it themselves.
void EnsureResources();

// The program's own icon (window and desktop entry).
QIcon ProgramIcon();

}  // namespace v32
