#pragma once
// Photo tracks for tests, written and read as text: "(A4 1 B3) 1.5 (C4)" is a track of two layout groups,
// the first holding photo A of 4 s and photo B of 3 s joined by a 1 s transition, followed by a 1.5 s
// transition into the second group holding photo C. A number after a clip is the clip's own transition,
// after ")" the group's. "_S2" is a blank slide S of 2 s, "null" a connector without clip, and a label
// such as "1[x]" makes every transition labelled x one object. A name used twice is one clip object.
// Photos stand on files named after them, so copies of a photo read back with its name.
#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionPathTestSupport.h"
#include "OrbelFoundation/Color.h"

namespace Kinemora::Testing {

class PhotoTrackFixture {
public:
    using Clip = Orbel::MotionFramework::NewClip;
    using Group = Orbel::MotionFramework::NewConnectedClip;
    using Transition = Orbel::MotionFramework::Transition;

    static constexpr float AspectRatio = 16.0f / 9.0f;

    static std::shared_ptr<NewMotionPath> photo(const std::string& name, float seconds)
    {
        return motionPathOfPhotoFile(QString::fromStdString("/nowhere/" + name + ".jpg"),
                                     Orbel::geometry::Size(1600, 900), {keyFrame(true, seconds, 0)}, AspectRatio);
    }

    static std::shared_ptr<NewMotionPath> blankSlide(float seconds)
    {
        return NewMotionPath::newMotionPath(
            {keyFrame(true, seconds, 0)},
            std::make_shared<Orbel::MotionFramework::BlankImageSource>(Orbel::Graphics::Color(0, 0, 0, 1), AspectRatio),
            AspectRatio);
    }

    static std::shared_ptr<Group> emptyTrack()
    {
        const auto track = std::make_shared<Group>(AspectRatio);
        track->setClipType(1);
        return track;
    }

    // A new track as the text says, built through the connected clips alone. Each connector gets its clip
    // and transition before it joins its connected clip, so that the text may also say what the connected
    // clips would refuse to take one by one (a clip or a transition twice).
    std::shared_ptr<Group> track(const std::string& text)
    {
        using Orbel::MotionFramework::ClipConnector;
        struct Entry {
            std::shared_ptr<Clip> clip;
            std::shared_ptr<Transition> transition;
            bool withoutClip = false;
        };
        struct GroupEntry {
            std::vector<Entry> entries;
            std::shared_ptr<Transition> transition;
        };
        std::string spaced;
        for (const char c : text)
            spaced += c == '(' || c == ')' ? std::string(" ") + c + " " : std::string(1, c);
        std::istringstream words(spaced);
        std::vector<GroupEntry> groups;
        bool inside = false;
        std::string word;
        while (words >> word) {
            if (word == "(") {
                groups.emplace_back();
                inside = true;
            } else if (word == ")") {
                inside = false;
            } else if (std::isdigit(static_cast<unsigned char>(word[0]))) {
                (inside ? groups.back().entries.back().transition : groups.back().transition) = transition(word);
            } else if (word == "null") {
                groups.back().entries.push_back({photo("null", 0), nullptr, true});
            } else {
                groups.back().entries.push_back({clip(word), nullptr});
            }
        }

        const auto result = emptyTrack();
        std::vector<std::shared_ptr<ClipConnector>> withoutClip;
        for (const auto& groupEntry : groups) {
            const auto group = std::make_shared<Group>(AspectRatio);
            group->setClipType(1);
            for (const auto& entry : groupEntry.entries) {
                const auto inner = std::make_shared<ClipConnector>();
                inner->initialize(entry.clip, entry.transition);
                group->insertClipConnector(inner, group->clipCount());
                if (entry.withoutClip)
                    withoutClip.push_back(inner);
            }
            const auto outer = std::make_shared<ClipConnector>();
            outer->initialize(group, groupEntry.transition);
            result->insertClipConnector(outer, result->clipCount());
        }
        // A clip of no duration leaves the timing as it is when it goes, so the connected clips still
        // answer about a connector without clip.
        result->duration();
        for (const auto& empty : withoutClip)
            empty->setClip(nullptr);
        return result;
    }

    // The track as text, read through the connected clips alone.
    std::string describe(const std::shared_ptr<Group>& track) const
    {
        std::string text;
        for (const auto& outer : track->clipConnectors()) {
            const auto group = std::dynamic_pointer_cast<Group>(outer->clip());
            text += text.empty() ? "(" : " (";
            std::string inside;
            for (const auto& inner : group->clipConnectors()) {
                inside += (inside.empty() ? "" : " ") + nameOf(inner->clip());
                if (inner->transition())
                    inside += " " + number(inner->transition()->duration().seconds());
            }
            text += inside + ")";
            if (outer->transition())
                text += " " + number(outer->transition()->duration().seconds());
        }
        return text;
    }

    std::shared_ptr<Clip> operator[](const std::string& name) const { return m_clips.at(name); }
    std::shared_ptr<Transition> transitionLabelled(const std::string& label) const { return m_transitions.at(label); }

    // A name for a clip made by the test: "X4".
    std::shared_ptr<NewMotionPath> named(const std::string& name, float seconds)
    {
        const auto made = photo(name, seconds);
        m_clips[name] = made;
        return made;
    }

    // A clip made by the test under a name the track text then uses without its seconds: "(A 1 V)".
    template <typename ClipType>
    std::shared_ptr<ClipType> adopt(const std::string& name, const std::shared_ptr<ClipType>& made)
    {
        m_clips[name] = made;
        return made;
    }

    static std::string number(float value)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        return text;
    }

private:
    std::shared_ptr<Clip> clip(const std::string& word)
    {
        const bool blank = word[0] == '_';
        const std::string body = blank ? word.substr(1) : word;
        std::size_t digits = 0;
        while (digits < body.size() && !std::isdigit(static_cast<unsigned char>(body[digits])))
            ++digits;
        const std::string name = body.substr(0, digits);
        if (const auto found = m_clips.find(name); found != m_clips.end())
            return found->second;
        const float seconds = std::stof(body.substr(digits));
        std::shared_ptr<Clip> made;
        if (blank)
            made = blankSlide(seconds);
        else
            made = photo(name, seconds);
        m_clips[name] = made;
        return made;
    }

    std::shared_ptr<Transition> transition(const std::string& word)
    {
        const auto bracket = word.find('[');
        const float seconds = std::stof(word.substr(0, bracket));
        if (bracket == std::string::npos)
            return std::make_shared<Transition>(MediaTime(seconds));
        const std::string label = word.substr(bracket + 1, word.size() - bracket - 2);
        auto& labelled = m_transitions[label];
        if (!labelled)
            labelled = std::make_shared<Transition>(MediaTime(seconds));
        return labelled;
    }

    std::string nameOf(const std::shared_ptr<Clip>& clip) const
    {
        if (!clip)
            return "null";
        std::string name = "?";
        for (const auto& [known, made] : m_clips)
            if (made == clip)
                name = known;
        if (name == "?")
            if (const auto path = std::dynamic_pointer_cast<NewMotionPath>(clip); path && path->imageSource()) {
                const QString file = getQString(path->imageSource()->URL().localFile());
                name = file.section('/', -1).section('.', 0, 0).toStdString();
            }
        const auto path = std::dynamic_pointer_cast<NewMotionPath>(clip);
        const bool blank =
            path && std::dynamic_pointer_cast<Orbel::MotionFramework::BlankImageSource>(path->imageSource());
        return (blank ? "_" : "") + name + number(clip->duration().seconds());
    }

    std::map<std::string, std::shared_ptr<Clip>> m_clips;
    std::map<std::string, std::shared_ptr<Transition>> m_transitions;
};

} // namespace Kinemora::Testing
