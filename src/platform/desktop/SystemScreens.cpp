/*
 * Queues what is asked for and turns it into views in Update. A dialog or an ad opens once the Ref
 * to the one before is empty; the views destroy themselves, and that empty Ref is the signal to
 * take the next. Notices have a single slot instead of a queue.
 */
#include "platform/desktop/SystemScreens.h"

#include <utility>

#include "engine/content/NamesInCode.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/SystemViews.h"

namespace {

const TemplateName<SystemDialogView> DialogTemplate{"templates/system/Dialog.yaml"};
const TemplateName<PlaceholderAdView> AdTemplate{"templates/system/PlaceholderAd.yaml"};
const TemplateName<SystemNoticeView> NoticeTemplate{"templates/system/Notice.yaml"};

template <class View>
View* Open(const TemplateName<View>& name) {
    View* view = name.Load().Instantiate();
    Scenes::KeepAcrossLoads(view->Object());
    return view;
}

template <class T>
T TakeFirst(std::vector<T>& queue) {
    T first = std::move(queue.front());
    // The queue must not be empty; Update checks that first.
    queue.erase(queue.begin());
    return first;
}

}  // namespace

void SystemScreens::ShowDialog(SystemDialog dialog) {
    std::erase_if(waitingDialogs, [&](const SystemDialog& waiting) { return waiting.name == dialog.name; });
    // The new dialog goes to the back: with A showing and B waiting, asking for A again shows B
    // next, then the new A.
    if (dialogView && dialogView->Object()->Name() == dialog.name) dialogView->Close();
    waitingDialogs.push_back(std::move(dialog));
}

void SystemScreens::ShowNotice(std::string text) { waitingNotice = std::move(text); }

void SystemScreens::ShowAd(std::function<void(bool watched)> onClosed) { waitingAds.push_back(std::move(onClosed)); }

void SystemScreens::Update() {
    if (!dialogView && !waitingDialogs.empty()) {
        dialogView = Open(DialogTemplate);
        dialogView->Show(TakeFirst(waitingDialogs));
    }
    if (!adView && !waitingAds.empty()) {
        adView = Open(AdTemplate);
        adView->Show(TakeFirst(waitingAds));
    }
    // Of several notices asked for between two updates, the last one shows. A view still open is
    // reused and its time restarts.
    if (waitingNotice) {
        if (!noticeView) noticeView = Open(NoticeTemplate);
        noticeView->Show(*std::exchange(waitingNotice, std::nullopt));
    }
}
