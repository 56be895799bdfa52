#include "app/editorfactory.h"

namespace {
EditorFactory::Maker& maker()
{
    static EditorFactory::Maker current;
    return current;
}
} // namespace

namespace EditorFactory {

void Set(Maker newMaker)
{
    maker() = std::move(newMaker);
}

bool IsSet()
{
    return bool(maker());
}

ProgramEditor* Make(const EditorRequest& request)
{
    return maker() ? maker()(request) : nullptr;
}

} // namespace EditorFactory
