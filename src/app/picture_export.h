// Export of the result panel as a picture: the window caption, the panel caption, both count
// captions and both current lists, ten numbers a line, printed on Picture1 and saved as a BMP.
#pragma once

#include <string>
#include <vector>

namespace app {

struct Program;

// Side of the exported picture: 8535 twips at 15 twips a pixel.
constexpr int kResultPicturePixels = 569;
constexpr double kResultPictureTwips = 8535;

// The lines printed on the picture, from the top.
std::vector<std::string> resultPictureLines(const std::string& windowCaption, const std::string& panelCaption,
                                            const std::string& group6Label, const std::string& group3Label,
                                            const std::string& group6List, const std::string& group3List);

// ExportNumbersPicture: the Click of Command6.
void ExportNumbersPicture(Program& prog);

// Binds Command6 of the result panel.
void bindPictureExport(Program& prog);

}  // namespace app
