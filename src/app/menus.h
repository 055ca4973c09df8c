// The periphery of the main window: its menu bar, the labels that open web pages, the help
// buttons Command20, and the two modal text boxes CUFA (algorithm note) and BOXF (help text).
#pragma once

#include <string>

namespace forms {
class Form;
}

namespace app {

struct Program;

// Fixed addresses of the installation: the official pages of the 3D and P3 games, and the
// contacts behind the contact page's labels.
extern const char* const kOfficial3DPage;
extern const char* const kOfficialP3Page;
extern const char* const kContactChat1;
extern const char* const kContactChat2;
extern const char* const kContactMail;

// Opens an address in the desktop browser when it is an http or https address; anything else
// opens nothing and reports nothing.
void openWebPage(Program& prog, const std::string& address);

// The boxes, built on first use.
forms::Form& algorithmNoteBox(Program& prog);  // CUFA
forms::Form& helpTextBox(Program& prog);       // BOXF

// CUFA shown modally with its own texts.
void showAlgorithmNote(Program& prog);
// BOXF shown modally with the tolerance explanation (its Text3) or the toolbox guide (its Text2).
void showToleranceHelp(Program& prog);
void showToolboxHelp(Program& prog);

// The Click of a menu entry of Form1, by the entry's name. The test entry, the news box and the
// proxy dialog are bound by their own subsystems; all of them stay hidden.
void MenuClick(Program& prog, const std::string& name);
// The Click of Command20 (help and tutorial buttons).
void HelpButtonClick(Program& prog, int index);
// The Click of the link labels.
void LinkLabelClick(Program& prog, const std::string& name, int index);

// Binds the menu entries, Command20 and the link labels of Form1.
void bindMenus(Program& prog);

}  // namespace app
