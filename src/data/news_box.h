// The news box LOADTXT: shows the news part of NEW.TXT, everything in front of the first marker
// (version text & "开始从这里开始").
#pragma once

#include <string>

#include "data/session.h"
#include "forms/form.h"
#include "forms/host.h"

namespace data {

// Adds the box's controls to an empty form and binds its handlers. newsText (GBK bytes) is the
// news part last read in this run: loading the box reads it afresh from NEW.TXT when the file
// holds the marker and keeps it otherwise. mainWindow places the box.
void BuildNewsBox(forms::Form& box, const Session& s, std::string& newsText, const forms::Form& mainWindow);

// Shows the box modally, centred over the main window at its top edge.
void ShowNewsBox(const forms::Form& mainWindow, const Session& s, std::string& newsText, forms::Host& host);

}  // namespace data
