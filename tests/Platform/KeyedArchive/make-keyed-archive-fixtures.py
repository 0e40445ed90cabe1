#!/usr/bin/env python3
"""Writes the keyed-archive fixtures of the keyed-archive tests into the folder given as the argument.

Archives are written in both forms with plistlib (uids as {CF$UID: n} in XML); the hostile binary
property lists are written byte by byte, so that every field of the trailer can be wrong on purpose.
"""
import os
import plistlib
import struct
import sys


class Archive:
    """The object table of a keyed archive: "$objects" with "$null" first, class records, "$top"."""

    def __init__(self):
        self.objects = ["$null"]
        self.classes = {}

    def add(self, value):
        self.objects.append(value)
        return plistlib.UID(len(self.objects) - 1)

    def klass(self, name, *supers):
        if name not in self.classes:
            self.classes[name] = self.add({"$classname": name, "$classes": [name, *supers, "NSObject"]})
        return self.classes[name]

    def instance(self, name, keys, *supers):
        uid = self.add(None)
        self.objects[uid.data] = dict(keys, **{"$class": self.klass(name, *supers)})
        return uid

    def array(self, items):
        return self.instance("NSArray", {"NS.objects": list(items)})

    def plist(self, top):
        return {"$archiver": "NSKeyedArchiver", "$version": 100000, "$objects": self.objects, "$top": top}


def value_archive():
    """One archive of every value the decoder knows, an object shared by two keys, a sequential object
    and an object of a class without reader."""
    a = Archive()
    shared = a.instance("Box", {"name": a.add("shared"), "count": 3})
    ordered = a.instance("Box", {"$0": a.add("first"), "$1": a.add(42), "name": a.add("ordered")})
    cut = a.instance("CutClip", {"duration": 2.0}, "BaseClip")
    values = a.array([
        a.add(True),
        a.add(-7),
        a.add(1 << 40),
        a.add(2.5),
        a.add("text \u00e9"),
        a.add(b"\x00\x01\xfe"),
        a.instance("NSMutableString", {"NS.string": "mutable"}, "NSString"),
        a.instance("NSValue", {"NS.special": 3, "NS.rectval": "{{10, 20}, {300, 200}}"}),
        a.instance("NSValue", {"NS.special": 1, "NS.pointval": "{1.5, -2}"}),
        a.instance("NSValue", {"NS.special": 2, "NS.sizeval": "{640, 480}"}),
        a.instance("NSValue", {"NS.special": 9}),
        a.instance("NSColor", {"NSColorSpace": 1, "NSRGB": b"0.25 0.5 1 0.75\x00"}),
        a.instance("NSColor", {"NSColorSpace": 3, "NSWhite": b"0.5\x00"}),
        a.instance("NSColor", {"NSColorSpace": 6, "NSCatalogName": a.add("System"), "NSColorName": a.add("red"),
                               "NSColor": a.instance("NSColor", {"NSColorSpace": 2, "NSRGB": b"1 0 0"})}),
        a.instance("NSURL", {"NS.base": plistlib.UID(0), "NS.relative": a.add("file:///Music/a%20b.aif")}),
        a.instance("NSDictionary", {"NS.keys": [a.add("gain"), a.add("name")],
                                    "NS.objects": [a.add(0.5), a.add("echo")]}),
        shared,
    ])
    box = a.instance("Box", {"name": a.add("Box one"), "child": shared, "again": shared, "values": values,
                             "ordered": ordered, "cut": cut, "ratio": 1.5, "count": 7, "flag": True,
                             "origin": "{1.5, -2}", "size": "{640, 480}", "frame": "{{10, 20}, {300, 200}}",
                             "text-number": "12"})
    return a.plist({"root": box, "ratio": 1.25, "frame-rate": 30, "movie-size": "{720, 480}"})


def cycle_archive():
    a = Archive()
    first = a.add(None)
    a.objects[first.data] = {"$class": a.klass("NSArray"), "NS.objects": [first, a.add("after")]}
    return a.plist({"root": first})


def deep_archive(levels):
    a = Archive()
    inner = a.add("bottom")
    for _ in range(levels):
        inner = a.array([inner])
    return a.plist({"root": inner})


def doubled_archive(levels):
    a = Archive()
    inner = a.add("bottom")
    for _ in range(levels):
        inner = a.array([inner, inner])
    return a.plist({"root": inner})


def shared_items_archive(arrays, items):
    """Many arrays over one shared list of item uids: small in the binary form, which writes the list once,
    yet asking for arrays x items of decoding work."""
    a = Archive()
    item = a.add("item")
    shared = [item] * items
    cls = a.klass("NSArray")
    return a.plist({"root": a.array([a.add({"$class": cls, "NS.objects": shared}) for _ in range(arrays)])})


def broken_archive():
    a = Archive()
    not_a_record = a.add("not a class record")
    odd = a.add({"$class": not_a_record, "x": 1})
    return a.plist({"outside": plistlib.UID(999), "odd": odd, "cut": a.instance("CutClip", {}),
                    "kept": a.add("still read")})


def code(letters):
    """A four-letter type code of old transitions, the first letter most significant."""
    return struct.unpack(">i", letters.encode("ascii"))[0]


def legacy_version4_archive():
    """The objects of a version-4 document: transitions of every form, audio clips with their defaults and
    repairs, key frames with damaged values, image sources and a composition."""
    a = Archive()

    def transition(keys):
        return a.instance("Transition", keys)

    def audio(keys):
        return a.instance("AudioClip", keys, "BaseClip")

    def media(path):
        return a.instance("MediaReference", {"media-reference-absolute-url": a.instance(
            "NSURL", {"NS.base": plistlib.UID(0), "NS.relative": a.add("file://" + path)}),
            "media-reference-relative-path": a.add("photo.png")})

    def key_frame(keys):
        return a.instance("KeyFrame", keys)

    frame = {"frame": "{{0.1, 0.2}, {0.5, 0.4}}", "hold-duration": 2.0, "motion-duration": 3.0}
    blank = a.instance("BlankImageSource", {"color": a.instance("NSColor", {"NSColorSpace": 1, "NSRGB": b"1 0 0"}),
                                            "aspect-ratio": 2.0}, "ImageSource")
    top = {
        "cube": transition({"transition-type": code("cube"), "direction": 7, "duration": 1.5}),
        "zoom": transition({"transition-type": code("zoom"), "in-out": 3}),
        "clfd": transition({"transition-type": code("clfd"), "balance": 1.5, "color": plistlib.UID(0)}),
        "slch": transition({"transition-type": code("slch"), "direction": 3}),
        "duration-only": transition({"duration": 2.0}),
        "identifier-only": transition({"transition-identifier": a.add("com.orbelworks.core.Push2DTransition"),
                                       "duration": 1.0}),
        "with-effect": transition({"duration": 0.5, "transition-effect": a.instance("ConfigurableEffect", {
            "identifier": a.add("com.orbelworks.core.Spin2DTransition"),
            "parameters": a.instance("NSDictionary", {"NS.keys": [a.add("inputInOut")], "NS.objects": [a.add(2)]})})}),
        "out-only": audio({"out-time": 12.0}),
        "duration-zero": audio({"out-time": 12.0, "duration": 0.0}),
        "loud": audio({"volume": 3.0}),
        "quiet": audio({"volume": -1.0}),
        "embedded": audio({"data": a.add(b"FORM")}),
        # The test puts a sound of its own in place of the placeholder's base64 text in the XML form.
        "embedded-aiff": audio({"data": a.add(b"KINEMORA-AIFF-PLACEHOLDER"), "volume": 0.5}),
        "trimmed-embedded": audio({"data": a.add(b"FORM"), "trim-in-time": 2.0, "trim-out-time": 10.0, "out-time": 15.0}),
        "trimmed-file": audio({"trim-in-time": 2.0, "trim-out-time": 10.0, "out-time": 15.0}),
        "by-url": audio({"url": a.instance("NSURL", {"NS.base": plistlib.UID(0),
                                                     "NS.relative": a.add("file:///Music/song%20one.aif")}),
                         "out-time": 4.0}),
        "damaged-times": audio({"in-time": float("nan"), "out-time": float("inf"), "fade-in-time": -3.0}),
        "infinite-hold": key_frame(dict(frame, **{"hold-duration": float("inf"), "ease-out": float("nan")})),
        "negative-motion": key_frame(dict(frame, **{"motion-duration": -4.0, "ease-in": 7.0,
                                                    "total-rotation": float("inf")})),
        "old-code-7": a.instance("ImageSetEntry", {"media-reference": media("/KINEMORA-PLAIN-PHOTO"),
                                                   "transpose-type": 7}, "ImageSource"),
        "old-code-5": a.instance("ImageSetEntry", {"media-reference": media("/KINEMORA-PLAIN-PHOTO"),
                                                   "transpose-type": 5, "transpose-type-v2": 2}, "ImageSource"),
        "v2-3": a.instance("ImageSetEntry", {"transpose-type-v2": 3, "image-size": "{640, 480}"}, "ImageSource"),
        "v2-outside": a.instance("ImageSetEntry", {"transpose-type-v2": 12}, "ImageSource"),
        "blank": blank,
        "qtvr-path": a.instance("MotionPath", {"aspect-ratio": 1.5, "key-frames": a.array([key_frame(frame)]),
                                               "image-set-entry": a.instance("QTVRImageSource", {}, "ImageSource")},
                                "BaseClip"),
        "plain-path": a.instance("MotionPath", {"aspect-ratio": 0.75, "key-frames": a.array([key_frame(frame)]),
                                                "image-set-entry": a.instance("ImageSource", {})}, "BaseClip"),
        "blank-path": a.instance("MotionPath", {"aspect-ratio": 2.0, "key-frames": a.array([key_frame(frame)]),
                                                "image-set-entry": blank}, "BaseClip"),
    }
    connector = a.instance("ClipConnector", {"clip": top["blank-path"], "transition": top["cube"]})
    top["connected"] = a.instance("ConnectedClip", {"clipConnectors": a.array([connector, a.instance(
        "ClipConnector", {"clip": top["qtvr-path"]})]), "aspectRatio": 1.5, "clipType": 1}, "BaseClip")
    top["composited"] = a.instance("MasterClip", {"clipCompositors": a.array([a.instance("ClipCompositor", {
        "clip": top["out-only"], "startTime": 4.0, "frame": "{{0, 0}, {1, 1}}"}), a.instance("ClipCompositor", {
            "clip": top["loud"], "startTime": -2.0, "frame": "{{0, 0}, {-1, 1}}"})]), "aspectRatio": 0.0,
        "clipType": 2}, "GroupClip", "CompositedClip", "BaseClip")
    return a.plist(top)


def legacy_oldest_archive():
    """The holders of the first two generations: sequential dictionaries and keyed objects."""
    a = Archive()

    def dictionary(entries):
        return a.instance("NSDictionary", {"NS.keys": [a.add(key) for key in entries],
                                           "NS.objects": list(entries.values())})

    def rect(text):
        return a.instance("NSValue", {"NS.special": 3, "NS.rectval": text})

    transition = a.instance("TransitionV1", {"$0": dictionary({"duration": a.add(2.0), "time-a": a.add(0.5),
                                                               "time-b": a.add(1.5)})})
    top = {
        "transition-v1": transition,
        "segment": a.instance("Segment", {"$0": dictionary({"frame": rect("{{1, 2}, {30, 40}}"), "duration": a.add(3.0),
                                                            "time-a": a.add(1.0), "time-b": a.add(2.0)})}),
        "key-frame-v1": a.instance("KeyFrameV1", {"$0": dictionary({"frame": rect("{{0.5, 0}, {10, 7.5}}"),
                                                                    "duration": a.add(4.0), "transition": transition})}),
        "key-frame-v1-alone": a.instance("KeyFrameV1", {"$0": dictionary({"duration": a.add(1.0)})}),
        "transition-v2-bare": a.instance("TransitionV2", {"duration": 1.0}),
        "transition-v2": a.instance("TransitionV2", {"transition-type": code("slid"), "balance": 0.2, "direction": 3,
                                                     "color": a.instance("NSColor", {"NSColorSpace": 3,
                                                                                     "NSWhite": b"0\x00"}),
                                                     "transition-qt-data": a.add(b"QT")}),
        "blank-1": a.instance("BlankImageSourceV2", {"aspect-ratio": 1.5}, "ImageSourceV2"),
        "blank-2": a.instance("BlankImageSourceV2", {"aspect-ratio": 0.5}, "ImageSourceV2"),
        "audio-v2": a.instance("AudioElementV2", {"url": a.instance("NSURL", {
            "NS.base": plistlib.UID(0), "NS.relative": a.add("file:///Music/old%20song.aif")}), "in-time": 1.0,
            "trim-duration": 3.0, "trim-out-time": 9.0, "volume": 2.0}),
        "motion-path-v2": a.instance("MotionPathV2", {
            "transition": a.instance("TransitionV2", {}),
            "key-frames": a.array([a.instance("KeyFrameV2", {"hold-duration": float("inf"), "motion-duration": 2.0})]),
            "image-set-entry": a.instance("ImageSetEntryV2", {"image-size": "{4, 3}"}, "ImageSourceV2")}),
        "image-v2": a.instance("ImageSetEntryV2", {"transpose-type": 6, "imaging-image-data": a.add(b"IMG")},
                               "ImageSourceV2"),
    }
    return a.plist(top)


def varint(number):
    """An unsigned number of an attributed string's run table: seven bits a byte, lowest first."""
    out = bytearray()
    while True:
        byte = number & 0x7F
        number >>= 7
        out.append(byte | (0x80 if number else 0))
        if not number:
            return bytes(out)


class OldDocument(Archive):
    """The objects of the oldest documents: slides, titles with attributed text, sounds and their layers."""

    def color(self, rgb):
        return self.instance("NSColor", {"NSColorSpace": 1, "NSRGB": rgb.encode("ascii")})

    def font(self, name, size=24.0):
        return self.instance("NSFont", {"NSName": self.add(name), "NSSize": size, "NSfFlags": 16})

    def shadow(self, dx, dy, blur, color=None):
        keys = {"NSShadowHoriz": dx, "NSShadowVert": dy, "NSShadowBlurRadius": blur}
        if color is not None:
            keys["NSShadowColor"] = color
        return self.instance("NSShadow", keys)

    def dictionary(self, entries):
        return self.instance("NSDictionary", {"NS.keys": [self.add(key) for key in entries],
                                              "NS.objects": list(entries.values())})

    def text(self, characters, runs=None):
        """An attributed string; runs are (length, {attribute: uid}); one run covers all without a table."""
        runs = runs or [(len(characters), {"NSFont": self.font("Helvetica")})]
        if len(runs) == 1:
            return self.instance("NSAttributedString", {"NSString": self.add(characters),
                                                        "NSAttributes": self.dictionary(runs[0][1])})
        table = b"".join(varint(length) + varint(index) for index, (length, _) in enumerate(runs))
        return self.instance("NSMutableAttributedString", {
            "NSString": self.add(characters), "NSAttributes": self.array([self.dictionary(a) for _, a in runs]),
            "NSAttributeInfo": self.add(table)}, "NSAttributedString")

    def title(self, keys):
        return self.instance("TitleClip", keys, "ObjectClip", "BaseClip")

    def transition(self, identifier, duration):
        return self.instance("Transition", {"transition-identifier": self.add(identifier), "duration": duration})

    def key_frame(self, hold=2.0):
        return self.instance("KeyFrame", {"frame": "{{0, 0}, {1, 1}}", "hold-duration": hold, "motion-duration": 3.0})

    def photo(self, source=None, frames=1, ratio=1.5):
        if source is None:
            source = self.instance("BlankImageSource", {"color": self.color("0 0 1"), "aspect-ratio": ratio},
                                   "ImageSource")
        return self.instance("MotionPath", {"aspect-ratio": ratio,
                                            "key-frames": self.array([self.key_frame() for _ in range(frames)]),
                                            "image-set-entry": source}, "BaseClip")

    def photo_file(self, path):
        url = self.instance("NSURL", {"NS.base": plistlib.UID(0), "NS.relative": self.add("file://" + path)})
        return self.instance("ImageSetEntry", {"media-reference": self.instance("MediaReference", {
            "media-reference-absolute-url": url})}, "ImageSource")

    def sound(self, keys=None):
        keys = keys or {"url": self.instance("NSURL", {"NS.base": plistlib.UID(0),
                                                       "NS.relative": self.add("file:///Music/song.aif")}),
                        "out-time": 4.0}
        return self.instance("AudioClip", keys, "BaseClip")

    def connected(self, connectors):
        """Connectors are (clip or None, transition or None)."""
        made = []
        for clip, transition in connectors:
            keys = {}
            if clip is not None:
                keys["clip"] = clip
            if transition is not None:
                keys["transition"] = transition
            made.append(self.instance("ClipConnector", keys))
        return self.instance("ConnectedClip", {"clipConnectors": self.array(made), "aspectRatio": 1.5,
                                               "clipType": 1}, "BaseClip")

    def composited(self, clips, name="CompositedClip", clip_type=3, start=1.0):
        compositors = []
        for clip in clips:
            keys = {"startTime": start, "frame": "{{0, 0}, {1, 1}}"}
            if clip is not None:
                keys["clip"] = clip
            compositors.append(self.instance("ClipCompositor", keys))
        supers = ("GroupClip", "CompositedClip", "BaseClip") if name == "MasterClip" else ("BaseClip",)
        return self.instance(name, {"clipCompositors": self.array(compositors), "aspectRatio": 1.5,
                                    "clipType": clip_type}, *supers)

    def document(self, layers, **top):
        top["composited-clip"] = self.composited(layers, "MasterClip", 0, 0.0)
        return self.plist(top)


def old_layers_document():
    """Every kind of layer: an empty photo layer, three slides joined by T1, none and T3, two titles, a sound."""
    d = OldDocument()
    slides = d.connected([(d.photo(), d.transition("com.orbelworks.core.Push2DTransition", 1.0)),
                          (d.photo(), None),
                          (d.photo(), d.transition("com.orbelworks.core.Spin2DTransition", 2.0))])
    titles = d.composited([d.title({"title": d.text("One"), "duration": 4.0, "aspect-ratio": 1.5}),
                           d.title({"title": d.text("Two"), "duration": 3.0, "aspect-ratio": 1.5})])
    return d.document([d.connected([]), slides, titles, d.composited([d.sound()], clip_type=2)],
                      **{"ratio": 1.5, "background-color": d.color("1 0 0"), "display-name": d.add("Old trip"),
                         "movie-size": "{720, 480}", "frame-rate": 25.0})


def old_title_then_sound_document():
    d = OldDocument()
    mixed = d.composited([d.title({"title": d.text("Both"), "duration": 4.0}), d.sound()])
    return d.document([mixed], ratio=1.5)


def old_bare_document():
    """No ratio, movie size or frame rate."""
    d = OldDocument()
    return d.document([d.connected([(d.photo(), None)])])


def old_damaged_document():
    """Values that are not finite or not positive, and clips no track can hold."""
    d = OldDocument()
    slides = d.connected([(None, None), (d.sound(), None), (d.photo(frames=0), None), (d.photo(), None)])
    titles = d.composited([None, d.title({"title": d.text("Kept"), "duration": 2.0})])
    return d.document([slides, titles], **{"ratio": float("nan"), "movie-size": "{nan, -480}",
                                           "frame-rate": float("inf")})


def old_left_out_document():
    """What the import cannot bring over: clips of a class without reader in a photo and a title layer, a
    panorama, a photo without key frames, and a transition's effect whose parameter holds a list."""
    d = OldDocument()
    panorama = d.instance("QTVRImageSource", {}, "ImageSource")
    effect = d.instance("ConfigurableEffect", {
        "identifier": d.add("com.orbelworks.core.Push2DTransition"),
        "parameters": d.dictionary({"inputInOut": d.add(1), "inputCurve": d.array([d.add(1), d.add(2)])})})
    cut = d.instance("CutClip", {"duration": 2.0}, "BaseClip")
    slides = d.connected([(d.photo(), d.instance("Transition", {"duration": 1.0, "transition-effect": effect})),
                          (cut, None), (d.photo(panorama), None), (d.photo(frames=0), None), (d.photo(), None)])
    titles = d.composited([d.title({"title": d.text("Kept"), "duration": 2.0}), cut])
    return d.document([slides, titles], ratio=1.5)


def old_no_movie_document():
    """A document's settings without its movie (no "composited-clip")."""
    d = OldDocument()
    return d.plist({"ratio": 1.5, "display-name": d.add("Nothing"), "frame-rate": 25.0})


def old_window_document():
    """Two photos (placeholder paths the test replaces), a shadowed title and an embedded sound."""
    d = OldDocument()
    slides = d.connected([(d.photo(d.photo_file("/KINEMORA-PHOTO-A"), ratio=4 / 3),
                           d.transition("com.orbelworks.core.Push2DTransition", 1.0)),
                          (d.photo(d.photo_file("/KINEMORA-PHOTO-B"), ratio=4 / 3), None)])
    title = d.title({"title": d.text("Old Title", [(9, {"NSFont": d.font("Helvetica-Bold", 36.0),
                                                        "NSColor": d.color("1 1 0"),
                                                        "NSShadow": d.shadow(4.0, -4.0, 3.0)})]),
                     "duration": 6.0, "aspect-ratio": 4 / 3, "location": "{0.2, 0.4}"})
    sound = d.sound({"data": d.add(b"KINEMORA-AIFF-PLACEHOLDER")})
    return d.document([slides, d.composited([title], start=0.0), d.composited([sound], clip_type=2, start=0.0)],
                      ratio=4 / 3)


def old_titles_archive():
    """Titles of every kind of attributed text, under top-level keys."""
    d = OldDocument()
    plain = {"NSFont": d.font("Helvetica")}

    def shadowed(dx):
        return {"NSFont": d.font("Helvetica"), "NSShadow": d.shadow(dx, dx, 1.0, d.color("0 1 0"))}

    top = {
        "located": d.title({"title": d.text("Located"), "aspect-ratio": 4 / 3, "location": "{0.25, 0.1}",
                            "duration": 5.0, "fade-in-time": 1.0, "fade-out-time": 0.5}),
        "shadows-3-5": d.title({"title": d.text("abcdefgh", [(3, shadowed(2.0)), (5, shadowed(6.0))])}),
        "shadows-4-4": d.title({"title": d.text("abcdefgh", [(4, shadowed(2.0)), (4, shadowed(6.0))])}),
        "shadow-offset": d.title({"title": d.text("Shadow", [(6, {"NSShadow": d.shadow(4.0, -4.0, 3.0,
                                                                                        d.color("1 0 0"))})])}),
        "shadow-not-finite": d.title({"title": d.text("Shadow", [(6, {"NSShadow": d.shadow(float("inf"), 1.0,
                                                                                            1.0)})])}),
        "fonts": d.title({"title": d.text("abcdefghi", [(3, {"NSFont": d.font("Helvetica-BoldOblique", 30.7)}),
                                                        (3, {"NSFont": d.font("Helvetica-bold")}),
                                                        (3, {"NSFont": d.font("Courier-Oblique", 12.0)})])}),
        "underlines": d.title({"title": d.text("abcdefghi", [
            (3, {"NSUnderline": d.add(0)}),
            (3, {"NSUnderline": d.add(1), "NSColor": d.color("0 0 1")}),
            (3, {"NSUnderline": d.add(1), "NSColor": d.color("0 0 1"), "NSUnderlineColor": d.color("1 0 0")})])}),
        "scripts": d.title({"title": d.text("abcdefghi", [(3, {"NSSuperScript": d.add(0)}),
                                                          (3, {"NSSuperScript": d.add(1)}),
                                                          (3, {"NSSuperScript": d.add(-1)})])}),
        "struck": d.title({"title": d.text("abcdef", [(3, {"NSFont": d.font("Helvetica"), "NSStrikethrough": d.add(1),
                                                          "NSBackgroundColor": d.color("0 1 0")}), (3, plain)])}),
        "effects": d.title({"title": d.text("Zoom"), "text-in-effect": d.instance("ConfigurableEffect", {
            "identifier": d.add("com.orbelworks.text.transition.Zoom")})}),
        "rotated": d.title({"title": d.text("Turned"), "rotation": 45.0, "scale": 2.0}),
        "untitled": d.title({"duration": 2.0}),
        "no-ratio": d.title({"title": d.text("Ratio"), "aspect-ratio": 0.0, "location": "{0.25, 0.1}"}),
    }
    return d.plist(top)


def text_value_archive():
    """Attributed strings whose run tables do not fit their text, with fonts and shadows."""
    d = OldDocument()

    def raw_text(characters, attributes, table):
        keys = {"NSString": d.add(characters), "NSAttributes": d.array([d.dictionary(a) for a in attributes])}
        if table is not None:
            keys["NSAttributeInfo"] = d.add(table)
        return d.instance("NSMutableAttributedString", keys, "NSAttributedString")

    font = {"NSFont": d.font("Helvetica-Bold", 18.5)}
    shadow = {"NSShadow": d.shadow(3.0, -2.0, 1.5, d.color("1 0 0"))}
    return d.plist({
        "two-runs": raw_text("abcdef", [font, shadow], varint(2) + varint(0) + varint(4) + varint(1)),
        "past-the-end": raw_text("abc", [font, shadow], varint(2) + varint(0) + varint(5) + varint(1)),
        "short-table": raw_text("abcdef", [font], varint(2) + varint(0)),
        "index-outside": raw_text("abc", [font], varint(3) + varint(7)),
        "endless-number": raw_text("abc", [font], b"\xff" * 8),
        "no-table": raw_text("abc", [shadow], None),
        "plain": d.text("xyz", [(3, font)]),
    })


def uids_as_dictionaries(value):
    """The XML form writes a uid as the dictionary {CF$UID: n}."""
    if isinstance(value, plistlib.UID):
        return {"CF$UID": value.data}
    if isinstance(value, dict):
        return {key: uids_as_dictionaries(item) for key, item in value.items()}
    if isinstance(value, list):
        return [uids_as_dictionaries(item) for item in value]
    return value


def binary_plist(objects, top=0, offset_size=4, ref_size=2, count=None, table_at=None, offsets=None):
    """A binary property list from already encoded objects; any trailer field may be given wrong."""
    body = bytearray(b"bplist00")
    starts = []
    for encoded in objects:
        starts.append(len(body))
        body += encoded
    table = len(body) if table_at is None else table_at
    for start in (starts if offsets is None else offsets):
        body += start.to_bytes(offset_size, "big")
    body += bytes(6) + bytes([offset_size, ref_size])
    body += struct.pack(">QQQ", len(objects) if count is None else count, top, table)
    return bytes(body)


def bin_array(refs, ref_size=2):
    head = bytes([0xA0 | len(refs)]) if len(refs) < 15 else bytes([0xAF, 0x11]) + len(refs).to_bytes(2, "big")
    return head + b"".join(r.to_bytes(ref_size, "big") for r in refs)


def bin_string(text):
    return bytes([0x50 | len(text)]) + text.encode("ascii")


def byte_by_byte_binaries():
    """Binary property lists written field by field: every width of scalar, and the hostile files."""
    deep = [bin_array([i + 1]) for i in range(10000)] + [bin_array([])]
    doubled = [bin_array([i + 1, i + 1]) for i in range(30)] + [bin_string("leaf")]
    scalars = [
        bytes([0x10, 200]),
        bytes([0x11, 0x12, 0x34]),
        bytes([0x12]) + (4000000000).to_bytes(4, "big"),
        bytes([0x13]) + (-1).to_bytes(8, "big", signed=True),
        bytes([0x14]) + bytes(8) + b"\xff" * 8,
        bytes([0x14]) + (-5).to_bytes(16, "big", signed=True),
        bytes([0x22]) + struct.pack(">f", 0.25),
        bytes([0x23]) + struct.pack(">d", -1.5),
        bytes([0x33]) + struct.pack(">d", 86400.0),
        bytes([0x81, 0x01, 0x02]),
        bytes([0x09]),
        bytes([0x08]),
    ]
    return {
        "numbers.bplist": binary_plist([bin_array(list(range(1, len(scalars) + 1)))] + scalars),
        "wide-integer.bplist": binary_plist([bytes([0x14, 1]) + bytes(15)]),
        "cycle-plist.bplist": binary_plist([bin_array([1]), bin_array([0])]),
        "deep-plist.bplist": binary_plist(deep),
        "doubled-plist.bplist": binary_plist(doubled),
        "offset-past-end.bplist": binary_plist([bin_array([1]), bin_string("x")], offsets=[8, 4000]),
        "reference-past-end.bplist": binary_plist([bin_array([1, 7]), bin_string("x")]),
        "huge-count.bplist": binary_plist([bin_string("x")], count=1 << 63),
        "table-past-end.bplist": binary_plist([bin_string("x")], table_at=1 << 62),
        "bad-sizes.bplist": binary_plist([bin_string("x")], offset_size=9),
        "length-past-end.bplist": binary_plist([bytes([0x5F, 0x13]) + (1 << 62).to_bytes(8, "big") + b"x"]),
        "count-past-end.bplist": binary_plist([bytes([0xAF, 0x13]) + (1 << 62).to_bytes(8, "big")]),
    }


def hostile_xml():
    laughs = "".join('<!ENTITY l%d "&l%d;&l%d;&l%d;&l%d;&l%d;&l%d;&l%d;&l%d;&l%d;&l%d;">\n' % ((i,) + (i - 1,) * 10)
                     for i in range(1, 10))
    bomb = ('<?xml version="1.0"?>\n<!DOCTYPE plist [\n<!ENTITY l0 "lol">\n' + laughs + ']>\n'
            '<plist version="1.0"><string>&l9;</string></plist>\n')
    deep = '<?xml version="1.0"?>\n<plist version="1.0">' + "<array>" * 10000 + "</array>" * 10000 + "</plist>\n"
    return {"entity-bomb.xml": bomb, "deep-plist.xml": deep}


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    archives = {
        "values": value_archive(),
        "cycle-uid": cycle_archive(),
        "deep-uid": deep_archive(10000),
        "doubled-uid": doubled_archive(30),
        "broken": broken_archive(),
        "legacy-version4": legacy_version4_archive(),
        "legacy-oldest": legacy_oldest_archive(),
        "old-layers": old_layers_document(),
        "old-title-then-sound": old_title_then_sound_document(),
        "old-bare": old_bare_document(),
        "old-damaged": old_damaged_document(),
        "old-window": old_window_document(),
        "old-left-out": old_left_out_document(),
        "old-no-movie": old_no_movie_document(),
        "old-titles": old_titles_archive(),
        "text-values": text_value_archive(),
    }
    with open(os.path.join(folder, "shared-items.bplist"), "wb") as out:
        plistlib.dump(shared_items_archive(2000, 5000), out, fmt=plistlib.FMT_BINARY, sort_keys=False)
    for name, archive in archives.items():
        with open(os.path.join(folder, name + ".bplist"), "wb") as out:
            plistlib.dump(archive, out, fmt=plistlib.FMT_BINARY, sort_keys=False)
        with open(os.path.join(folder, name + ".xml"), "wb") as out:
            plistlib.dump(uids_as_dictionaries(archive), out, fmt=plistlib.FMT_XML, sort_keys=False)
    for name, data in byte_by_byte_binaries().items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)
    for name, text in hostile_xml().items():
        with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    main()
