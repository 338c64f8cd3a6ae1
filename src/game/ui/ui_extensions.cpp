#include "game/ui/ui_extensions.h"

namespace vorn {

void UIExtensions::FillLines(std::span<const Ref<Label>> labels, std::span<const std::string> lines,
                             LineObject switched, const Logger& log) {
    if (lines.size() > labels.size()) log.Warning("{} lines do not fit into {} labels", lines.size(), labels.size());
    for (std::size_t index = 0; index < labels.size(); ++index) {
        SceneObject& own = labels[index]->GetObject();
        SceneObject& line = switched == LineObject::Parent ? *own.Parent() : own;
        line.SetActive(index < lines.size());
        if (index < lines.size()) labels[index]->SetText(lines[index]);
    }
}

}  // namespace vorn
