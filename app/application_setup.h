// What the window program settles about its Qt application before the window opens.
#pragma once

#include <QTranslator>

namespace velmaro {

// Names the application (its settings, its desktop entry) and makes Qt's own dialogs speak
// Croatian through `qtTexts`, which must live as long as the application; raises the open
// file limit as far as the system lets it.
void SetUpApplication(QTranslator& qtTexts);

}  // namespace velmaro
