// The in-process "Word.Application" server: Word's automation members used by the export,
// acting on the document model of word/docx.
#pragma once

#include <memory>
#include <vector>

#include "word/automation.h"
#include "word/docx/docx_model.h"

namespace velmaro::docx {

class TDocxServer {
  public:
    TDocxServer();

    // Registers the server as "Word.Application"; every CreateOleObject starts a new
    // application object, and the documents they add are kept here.
    void Register(TServerRegistry& servers) const;

    // The document added last; none before the first Documents.Add.
    std::shared_ptr<const TDocxDocument> LastDocument() const;

    struct TState {
        std::vector<std::shared_ptr<TDocxDocument>> Documents;
    };

  private:
    std::shared_ptr<TState> State;
};

}  // namespace velmaro::docx
