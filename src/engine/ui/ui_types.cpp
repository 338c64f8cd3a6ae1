/*
 * Registers the user interface's components and its style asset in one place, so that a
 * TypeRegistry learns them through a single call.
 */
#include "engine/ui/ui_types.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/list_layout.h"
#include "engine/ui/scroll_view.h"

namespace vorn {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<Canvas, CanvasGroup, RectTransform, Style, Image, Label, ListLayout, ScrollView>();
    types.Add<Button, Toggle, Slider, InputField>();
}

}  // namespace vorn
