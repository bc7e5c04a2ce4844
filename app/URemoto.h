#pragma once

#include "backup/CopiasRemotas.h"
#include "common/KordexIni.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>

namespace kx::cert {
class SecretStore;
}

namespace kx::app {

using kx::ServidorRemoto;

using kx::backup::codigoCliente;
// "BK" + customer code + the office name, cleaned and cut to 15 + ".BCK".
QString nomeArquivoBackup(const QString &codigo, const QString &razaoSocial);
// The archive name with "BK1" to "BK6" in place of its leading "BK".
QString nomeCopiaAnterior(const QString &nomeArquivo, int n);

// Moves the older archives one place on (the sixth is lost) and the last
// upload's archive to copy 1. pastaSistema ends with a separator.
void rodaCopiasAnteriores(const QString &pastaSistema, const QString &nomeArquivo);

// Whether closing the program offers the upload, and with which text.
struct OfertaBackup
{
    bool oferece = false;
    bool naoEscolhido = false; // BK not chosen yet: the parameters are set to monthly
    QString mensagem;
};
OfertaBackup ofertaNaSaida(const QString &pastaSistema, const QString &bk, const QDate &dataBackup,
                           const QDateTime &agora);
QString mensagemEnvioPeloUsuario();

// The exchanges of the main window with the maker's server.
class TransferenciasRemotas
{
public:
    TransferenciasRemotas(ServidorRemoto servidor, QString pastaSistema);

    // The main window's memo and progress bar.
    std::function<void(const QString &)> onLog;
    std::function<void(qint64 done, qint64 total)> onProgress;
    // Starts the downloaded program and ends this one.
    std::function<void(const QString &program)> onExecutar;

    // Database upload; backupNaSaida "S" when the main window is closing.
    // DATA_BACKUP, BK and ENVIA are read from and written to OS_Variavel.
    void btnEnviarClick(const QString &backupNaSaida);
    // Update download; runs the program only when its signature verifies
    // against the public key shipped in the program folder.
    void btnAtualizarClick();

    // The archive and its upload (steps 2 to 7); true when the server has it.
    bool enviaBackup(const QString &codigo, const QString &razaoSocial);

    static QString chavePublicaAtualizacao() { return QStringLiteral("atualizacao.pem"); }

private:
    void log(const QString &line);
    kx::net::ProgressFn progresso();

    ServidorRemoto m_servidor;
    QString m_pasta;
    qint64 m_tamanhoEsperado = 0;
};

// Registers the shell's service forms and the main window's transfers with
// the module registry, under the names the main window opens them by.
void registraServicos();

} // namespace kx::app
