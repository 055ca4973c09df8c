// What every Qt run of the program shares: its title, style and fonts.
#pragma once

namespace qtview {

// The application's title: the caption of message boxes that bring none.
inline constexpr const char* kAppTitle = "三码组选";

// Names the application, loads Qt's Chinese translations for its standard dialogs and gives it a
// style and a default font that shows Chinese text.
// Call once after the QApplication exists.
void prepareApplication();

}  // namespace qtview
