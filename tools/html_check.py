#!/usr/bin/env python3
"""Checks that HTML pages are well formed: a doctype, UTF-8 with its charset
named, a title, one head holding only head elements, one body, every element
a known one closed in order, quoted attribute values, colours as "#rrggbb",
no NUL. Prints one line per fault; exit 1 when any page has one.

usage: html_check.py FILE|FOLDER...   (a folder: every .htm and .html in it)
"""
import html.parser
import pathlib
import re
import sys

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}
HEAD_ONLY = {"title", "meta", "style", "link", "base", "script", "noscript"}
KNOWN = VOID | HEAD_ONLY | {
    "html", "head", "body", "a", "abbr", "address", "article", "aside", "b", "blockquote", "caption", "code",
    "dd", "div", "dl", "dt", "em", "footer", "h1", "h2", "h3", "h4", "h5", "h6", "header", "i", "li", "main",
    "nav", "ol", "p", "pre", "section", "small", "span", "strong", "sub", "sup", "table", "tbody", "td", "tfoot",
    "th", "thead", "tr", "u", "ul"}
# Elements that hold only phrasing content: no block may open inside them.
PHRASING_ONLY = {"p", "pre", "h1", "h2", "h3", "h4", "h5", "h6", "a", "b", "i", "span", "em", "strong", "title"}
BLOCKS = {"address", "article", "aside", "blockquote", "div", "dl", "footer", "h1", "h2", "h3", "h4", "h5", "h6",
          "header", "hr", "main", "nav", "ol", "p", "pre", "section", "table", "ul"}
COLOUR_ATTRIBUTES = {"color", "bgcolor", "text", "link", "vlink", "alink"}
ATTRIBUTE = re.compile(r"""\s+([^\s"'>/=]+)(?:\s*=\s*("[^"]*"|'[^']*'|[^\s"'=<>`]+))?""")


class Checker(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.faults = []
        self.stack = []
        self.seen = {}
        self.title = ""
        self.charset = None
        self.doctype = False
        self.before_doctype = False

    def fault(self, text):
        line, column = self.getpos()
        self.faults.append(f"{line}:{column + 1}: {text}")

    def handle_decl(self, decl):
        if decl.lower() != "doctype html":
            self.fault(f"doctype <!{decl}> is not <!DOCTYPE html>")
        self.doctype = True

    def handle_starttag(self, tag, attrs):
        if not self.doctype:
            self.fault(f"<{tag}> before the doctype")
            self.doctype = True
        if tag not in KNOWN:
            self.fault(f"<{tag}> is not an HTML element")
        self.seen[tag] = self.seen.get(tag, 0) + 1
        if tag in ("html", "head", "body") and self.seen[tag] > 1:
            self.fault(f"a second <{tag}>")
        if "head" in self.stack and tag not in HEAD_ONLY:
            self.fault(f"<{tag}> inside <head>")
        if tag in HEAD_ONLY - {"script", "noscript"} and "head" not in self.stack:
            self.fault(f"<{tag}> outside <head>")
        if tag not in ("html", "head", "body") and "head" not in self.stack and "body" not in self.stack:
            self.fault(f"<{tag}> outside <head> and <body>")
        if tag in BLOCKS:
            for open_tag in self.stack:
                if open_tag in PHRASING_ONLY:
                    self.fault(f"<{tag}> inside <{open_tag}>")
                    break
        raw = self.get_starttag_text() or ""
        for name, value in ATTRIBUTE.findall(raw[len(tag) + 1:].rstrip(">").rstrip("/")):
            if value and value[0] not in "\"'":
                self.fault(f"<{tag}> attribute {name}={value} is not quoted")
        for name, value in attrs:
            if name in COLOUR_ATTRIBUTES and not re.fullmatch(r"#[0-9A-Fa-f]{6}", value or ""):
                self.fault(f"<{tag}> colour {name}={value!r} is not #rrggbb")
            if tag == "meta" and name == "charset":
                self.charset = (value or "").lower()
        if tag not in VOID:
            self.stack.append(tag)

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        if tag not in VOID and self.stack and self.stack[-1] == tag:
            self.stack.pop()

    def handle_endtag(self, tag):
        if tag in VOID:
            self.fault(f"</{tag}> closes an empty element")
        elif not self.stack or self.stack[-1] != tag:
            self.fault(f"stray </{tag}> (open: {'/'.join(self.stack) or 'nothing'})")
            if tag in self.stack:
                while self.stack.pop() != tag:
                    pass
        else:
            self.stack.pop()

    def handle_data(self, data):
        if self.stack and self.stack[-1] == "title":
            self.title += data
        elif data.strip() and "body" not in self.stack and not (self.stack and self.stack[-1] in ("style", "script")):
            self.fault(f"text {data.strip()[:20]!r} outside <body>")

    def close(self):
        super().close()
        if self.stack:
            self.fault(f"not closed: {'/'.join(self.stack)}")
        for tag in ("html", "head", "body", "title"):
            if self.seen.get(tag, 0) != 1:
                self.fault(f"{self.seen.get(tag, 0)} <{tag}> elements, not one")
        if not self.title.strip():
            self.fault("the title is empty")
        if self.charset != "utf-8":
            self.fault(f"the charset is {self.charset!r}, not utf-8")


def check_page(data):
    """The faults of one page's bytes."""
    faults = []
    if b"\0" in data:
        faults.append(f"{data.count(bytes(1))} NUL bytes")
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        return faults + [f"not UTF-8: {e}"]
    if not text.lstrip().lower().startswith("<!doctype html>"):
        faults.append("no <!DOCTYPE html> at the start")
    checker = Checker()
    checker.feed(text)
    checker.close()
    return faults + checker.faults


def pages(arguments):
    for argument in arguments:
        path = pathlib.Path(argument)
        if path.is_dir():
            yield from sorted(p for p in path.iterdir() if p.suffix.lower() in (".htm", ".html"))
        else:
            yield path


def main(arguments):
    if not arguments:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    bad = 0
    for page in pages(arguments):
        faults = check_page(page.read_bytes())
        bad += bool(faults)
        for fault in faults[:20]:
            print(f"{page}: {fault}")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
