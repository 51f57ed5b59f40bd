/*
 * Builds a small fixed scene in code, without loading content. BuildTitleScene places the camera
 * and light, adds three meshes through AddMesh, then has BuildHud lay a canvas with a bar and a
 * label over them. The objects are created by name and no pointer to them is kept here.
 */
#include "apps/honeyvac/core/TitleScene.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace HoneyVac {

namespace {

using namespace Engine;

void AddMesh(const char* name, Mesh mesh, Vector3 position, Vector3 scale, Color color) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    go->transform().SetLocalScale(scale);
    go->AddComponent<MeshFilter>()->SetSharedMesh(std::make_shared<Mesh>(std::move(mesh)));
    MeshRenderer* renderer = go->AddComponent<MeshRenderer>();
    renderer->SetColor(color);
    // The ground lies at height 0 and casts no shadow; the crate at 1 and the pot at 0.75 do.
    renderer->SetCastShadows(position.y > 0.0f);
}

// A full-width element anchored to the top of its parent, height units tall and offset units below the top.
RectTransform* TopStrip(GameObject* go, float height, float offset) {
    // Both anchors sit on the parent's top edge and span its width, so a sizeDelta width of 0
    // means exactly as wide as the parent. With the pivot on the strip's own top edge, the
    // negative y moves it down by offset.
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = {0.0f, 1.0f};
    rt->anchorMax = {1.0f, 1.0f};
    rt->pivot = {0.5f, 1.0f};
    rt->anchoredPosition = {0.0f, -offset};
    rt->sizeDelta = {0.0f, height};
    return rt;
}

void BuildHud() {
    GameObject* hud = GameObject::Create("Title Canvas");
    hud->AddComponent<Canvas>()->referenceResolution = {1080.0f, 1920.0f};
    GameObject* bar = GameObject::Create("Title Bar", &hud->transform());
    TopStrip(bar, 300.0f, 0.0f);
    bar->AddComponent<Image>()->color = TitleSceneColors::Bar;
    // A child of the bar, so its offset counts from the bar's top: 50 units down and 200 tall, it
    // leaves 50 of the bar's 300 below it.
    GameObject* title = GameObject::Create("Title", &bar->transform());
    TopStrip(title, 200.0f, 50.0f);
    auto* label = title->AddComponent<TextLabel>();
    label->text = Engine::Application::productName();
    label->fontSize = 140.0f;
    label->color = TitleSceneColors::Title;
}

}  // namespace

void BuildTitleScene() {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0.0f, 7.0f, -9.0f});
    // Aimed after the position is set, since the direction depends on where the camera stands.
    eye->transform().LookAt({0.0f, 0.5f, 0.0f});
    eye->AddComponent<Camera>();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>();
    AddMesh("Ground", Primitives::Plane(30.0f, 30.0f), Vector3::Zero(), Vector3::One(),
            TitleSceneColors::Ground);
    AddMesh("Crate", Primitives::Box(), {0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, TitleSceneColors::Crate);
    AddMesh("Pot", Primitives::Cylinder(), {2.5f, 0.75f, 1.0f}, {1.2f, 1.5f, 1.2f}, Color(0.8f, 0.45f, 0.1f));
    BuildHud();
}

}  // namespace HoneyVac
