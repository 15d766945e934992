/*
 * Builds the title from a string resource or from the caller's text.
 */
#include "TitleHolder.hpp"

TitleHolder::TitleHolder(IWindow* frame, const IResourceId& textId) : title_(frame, textId, IResourceId(0), 0)
{
}

TitleHolder::TitleHolder(IWindow* frame, const char* text) : title_(frame, text, nullptr, 0) {}

TitleHolder::~TitleHolder() = default;
