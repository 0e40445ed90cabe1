#pragma once
// Writes every change the document's observer records as one record of the recovery log:
//   <set>                        (or <change>, <insert>, <remove>)
//     <key>title</key>
//     <object>document.parts[2]</object>
//     <index>2</index>           (insert and remove only)
//     <value type="string">New</value>   (the archived value or object at an indent of 2; none for remove)
//   </set>
// A record is composed in a text buffer and reaches the log as UTF-8 in one write before the change
// returns. Key and object texts are written as they are. When the document's outermost change closes,
// the line "<edit/>" follows its records: the replay applies only records that such a line closes.
// Thread contract: main thread only.
#include <memory>

#include <QString>

#include "OrbelFoundation/Recorder.h"

namespace Orbel::Application {

class RecoveryLogFile;

class TextStreamRecorder : public Foundation::Recorder {
public:
    // A null log writes nothing.
    explicit TextStreamRecorder(std::shared_ptr<RecoveryLogFile> log);
    ~TextStreamRecorder() override;

    void attributeChanged(const std::shared_ptr<Foundation::Observable>& object, const Foundation::String& key,
                          const boost::any& new_value) override;
    void objectChanged(const std::shared_ptr<Foundation::Observable>& object, const Foundation::String& key,
                       const std::shared_ptr<Foundation::Observable>& new_object) override;
    void objectInserted(const std::shared_ptr<Foundation::Observable>& object, const Foundation::String& key,
                        unsigned int index, const std::shared_ptr<Foundation::Observable>& inserted_object) override;
    void objectRemoved(const std::shared_ptr<Foundation::Observable>& object, const Foundation::String& key,
                       unsigned int index) override;
    // Ends the record with a line break and hands it to the log.
    void flush() override;
    // Writes "<edit/>" and a line break when records were written since the last one.
    void endEdit();

private:
    void beginRecord(const char* tag, const std::shared_ptr<Foundation::Observable>& object,
                     const Foundation::String& key);
    void writeIndex(unsigned int index);
    void writeObjectValue(const std::shared_ptr<Foundation::Observable>& value);
    void endRecord(const char* tag);

    std::shared_ptr<RecoveryLogFile> m_log;
    // The record being composed.
    QString m_record;
    bool m_edit_open = false;
};

} // namespace Orbel::Application
