#pragma once

#include <string>

#include "language_table.hpp"
#include "quillmoor/application/error.hpp"

// How a controller turns a service's refusal into the line a window shows. Every such
// function has the shape of ErrorMessage: the error, and the data file's language the
// window shows (its `language_index`, through data_language).
//
// Who translates, by the kind of line:
// - A fixed sentence kept as a French constant: the controller returns the French text
//   whatever the language, and the window translates it, since the page host passes every
//   status property through BackendMessages.translate_backend_message. Each such sentence
//   is a key of the backend message table (backend_messages.cpp); a test reads the
//   controllers' sources and fails on one that is not.
// - A line picked from a LanguageTable (a sentence with a name, a number or a date in it,
//   or one the controller words per language itself): the controller returns it in
//   `language` with pick_language, and the window's lookup leaves it as it is.
// A given error always gives the same kind of line, so a language change never shows a
// line translated twice or not at all.
namespace quillmoor::app::controllers {

using ErrorMessage = std::string(const application::ApplicationError& error, DataLanguage language);

}  // namespace quillmoor::app::controllers
