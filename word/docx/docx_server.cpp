#include "word/docx/docx_server.h"

#include "word/docx/server_objects.h"

namespace velmaro::docx {

TDocxServer::TDocxServer() : State(std::make_shared<TState>()) {}

void TDocxServer::Register(TServerRegistry& servers) const {
    servers.Register("Word.Application", [state = State]() -> ObjectRef {
        auto application = std::make_shared<TApplicationState>();
        application->Server = state;
        return std::make_shared<TApplicationObject>(std::move(application));
    });
}

std::shared_ptr<const TDocxDocument> TDocxServer::LastDocument() const {
    return State->Documents.empty() ? nullptr : State->Documents.back();
}

}  // namespace velmaro::docx
