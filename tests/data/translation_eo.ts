<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Lumber</source>
        <translation>Ligno</translation>
    </message>
</context>
<context>
    <name>ShopSheet</name>
    <message>
        <source>Untitled</source>
        <translation>Sentitola</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
