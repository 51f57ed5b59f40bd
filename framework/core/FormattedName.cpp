/*
 * Shortens demangled C++ type names for display. The standard string's long spelling is first
 * replaced by a short one, then a small recursive parser drops the qualifiers at each template
 * level. Name and Component call each other and share one read position, which only moves forward.
 */
#include "framework/core/FormattedName.h"

#include "engine/core/Demangle.h"

namespace Brisklet::Tavoro::Common::Utility::Extensions {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Recursive descent over a demangled name: name := component ("::" component)*,
// component := text ["<" name ("," name)* ">"] [text]. Only the last component of a
// qualified name is kept; parentheses (function types, anonymous namespaces) are kept as text.
class NameFormatter {
public:
    explicit NameFormatter(std::string_view source) : _source(source) {}

    std::string Name() {
        std::string component;
        for (;;) {
            // Each "::" discards the component read so far, so "A::B<C::D, E>" drops A, then C
            // inside the brackets, and ends as "B<D, E>".
            component = Component();
            if (_pos + 1 < _source.size() && _source[_pos] == ':' && _source[_pos + 1] == ':') {
                _pos += 2;
                continue;
            }
            return component;
        }
    }

private:
    std::string Component() {
        std::string result(Trim(Text()));
        if (Peek('<')) {
            ++_pos;
            result += '<';
            bool first = true;
            while (_pos < _source.size() && !Peek('>')) {
                if (!first) result += ", ";
                first = false;
                result += Name();
                if (Peek(',')) ++_pos;
            }
            ++_pos;
            result += '>';
            // Text after the closing bracket, such as the const in "Foo<int> const", is kept
            // behind one space.
            std::string_view tail = Trim(Text());
            if (!tail.empty()) (result += ' ') += tail;
        }
        return result;
    }

    std::string_view Text() {
        size_t start = _pos;
        int parens = 0;
        while (_pos < _source.size()) {
            char c = _source[_pos];
            if (c == '(') ++parens;
            if (c == ')') --parens;
            // Separators inside parentheses do not end the text, so a function type's parameter
            // list stays whole, qualifiers included.
            if (parens == 0 && (c == '<' || c == '>' || c == ',' || IsScope())) break;
            ++_pos;
        }
        return _source.substr(start, _pos - start);
    }

    bool IsScope() const {
        return _pos + 1 < _source.size() && _source[_pos] == ':' && _source[_pos + 1] == ':';
    }
    bool Peek(char c) const { return _pos < _source.size() && _source[_pos] == c; }

    std::string_view _source;
    size_t _pos = 0;
};

// Has to match the demangler's output character for character, including the space before the last
// bracket; otherwise strings print as a basic_string template.
constexpr std::string_view kStdString =
    "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";

}  // namespace

std::string FormatQualifiedTypeName(std::string_view qualified) {
    std::string text(qualified);
    // Runs before parsing, while the full qualified spelling is still there to find. The search
    // resumes at the replacement, which cannot match again.
    for (size_t at = text.find(kStdString); at != std::string::npos; at = text.find(kStdString, at))
        text.replace(at, kStdString.size(), "string");
    return NameFormatter(text).Name();
}

std::string GetFormattedName(std::type_index type) {
    return FormatQualifiedTypeName(Engine::Demangle(type.name()));
}

}  // namespace Brisklet::Tavoro::Common::Utility::Extensions
