// Only a backend that positively reports no connection makes the network unreachable.
#include "shell/network_status.h"

#include <QNetworkInformation>

namespace sapper::shell {

void NetworkStatus::LoadBackend() {
    QNetworkInformation::loadDefaultBackend();
}

bool NetworkStatus::IsReachable() const {
    const QNetworkInformation* info = QNetworkInformation::instance();
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

}  // namespace sapper::shell
