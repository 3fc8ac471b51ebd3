#pragma once

namespace runtime {

/// How a page looks before its own style sheets have their say.
constexpr const char* DEFAULT_STYLE = R"css(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, blockquote, center, form,
fieldset, address, article, aside, figure, figcaption, footer, header, main, nav, section {
    display: block
}
head, link, meta, script, style, template, title, input, select, textarea, [hidden] { display: none }
html { width: 100%; height: 100%; position: relative }
body { margin: 8px }

p, dl, pre, ul, ol { margin: 1em 0 }
blockquote, figure { margin: 1em 40px }
dd { margin-left: 40px }
center, th, caption { text-align: center }
pre { white-space: pre }
hr { margin: 0.5em auto; border-top: 1px solid #999999 }
br { display: inline-block }
img, button { display: inline-block }
img[align="left"] { float: left }
img[align="right"] { float: right }

h1 { font-size: 2em; margin: 0.67em 0 }
h2 { font-size: 1.5em; margin: 0.83em 0 }
h3 { font-size: 1.17em; margin: 1em 0 }
h4, h5, h6 { margin: 1.33em 0 }
h5, h6, small, sub, sup { font-size: 0.83em }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
i, em, cite, address { font-style: italic }
u, ins { text-decoration: underline }
s, del, strike { text-decoration: line-through }
sub { vertical-align: sub }
sup { vertical-align: super }
a[href] { color: #0000ee; text-decoration: underline }

ul, ol { padding-left: 40px }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }
li ul, li ol { margin: 0 }

table { display: table; border-collapse: separate; border-spacing: 2px }
table[align="center"] { margin-left: auto; margin-right: auto }
caption { display: table-caption }
thead { display: table-header-group; vertical-align: middle }
tbody { display: table-row-group; vertical-align: middle }
tfoot { display: table-footer-group; vertical-align: middle }
tr { display: table-row; vertical-align: inherit }
td, th { display: table-cell; vertical-align: inherit; padding: 1px }
)css";

} // namespace runtime
