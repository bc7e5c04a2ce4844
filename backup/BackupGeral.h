#pragma once

#include "backup/UBackupFile.h"

#include <QString>
#include <QStringList>

#include <functional>

class Database;
class TDM;

// The whole-database archive of the program folder: its generations, the
// consistent copy of the database it carries, its restore and its listing.
namespace kx::backup {

// "Kordex.bck", then "Kordex1.bck" (newest) to "Kordex6.bck" (oldest).
QString nomeGeracao(int n);

// Moves each generation of the folder one place on (the sixth is dropped)
// and copies "Kordex.bck" to "Kordex1.bck", which stays in place. Each step
// only when its source exists; a copy is written beside and renamed.
void rodaGeracoes(const QString &pasta);

// The folder's "kordex.gdb", "kordexc.sql" and "TabTxtC.txt", full paths.
QStringList arquivosDoSistema(const QString &pasta);

// "kordex.gdb" in any letter case.
bool ehBancoDeDados(const QString &path);

// Whether the open connection works on that file (directly or through a
// server on this machine's path).
bool conexaoUsaArquivo(Database *conexao, const QString &banco);
// The file the open connection works on, by its canonical path; empty when
// it is closed or the file is not on this machine's path.
QString arquivoDaConexao(Database *conexao);

// A copy of the database file that the engine holds consistent: the database
// is locked for backup (its changes go aside meanwhile), the file copied, the
// lock released (also on failure) and the copy fixed up to open on its own.
// A file the connection does not work on is copied as it is. Throws DbError (the
// engine's message, or the copy's) and leaves no copy behind.
void copiaConsistente(Database *conexao, const QString &banco, const QString &copia);

// Points the archiver at a consistent copy, made in pastaCopia, of the
// database among the files; the failure's text, empty when done.
QString copiaBancoPara(TBackupFile &arquivador, Database *conexao, const QStringList &arquivos, const QString &pastaCopia);

// The engine's fix-up of a copy taken under the backup lock (nbackup -F).
// Tests replace the tool's place; empty restores the search.
void setFerramentaFixup(const QString &programa);

// The archive of the files, the database among them as its consistent copy,
// written under a temporary name beside the destination; only a complete
// archive rotates the generations of the program folder and takes the
// destination's name. A failure or a cancel leaves the folder as it was.
class ArquivoGeral
{
public:
    explicit ArquivoGeral(Database *conexao) : m_conexao(conexao) {}

    // The archiver, with its settings, events and figures.
    TBackupFile arquivador;

    bool gera(const QStringList &arquivos, const QString &destino, const QString &pastaSistema);
    // The failure's text when the database copy failed (the archiver shows its own).
    QString erro() const { return m_erro; }

private:
    Database *m_conexao;
    QString m_erro;
};

// Copies the archive to a removable drive's root ("E:" or a mount point) as
// "Kordex.bck", written beside and renamed; false when it could not.
bool copiaParaUnidade(const QString &arquivo, const QString &unidade);

// The messages of a completed backup.
QString mensagemBackupCompleto(int taxa, const QString &pastaSistema);
QString mensagemBackupCopiado(int taxa, const QString &pastaSistema, const QString &unidade);

// Stamps DATA_BACKUP of the parameters row with now, and commits.
void gravaDataBackup(TDM &dm);

// The restore of an archive into the program folder. The connection is
// closed while files are written and opened again after, with the datasets
// that were open back on their rows; another desk attached stops it first.
class RestauracaoGeral
{
public:
    enum class Resultado { Feito, Falhou, OutraConexao };

    explicit RestauracaoGeral(TDM *dm) : m_dm(dm) {}

    TBackupFile arquivador; // rmNewer

    Resultado restaura(const QString &arquivo, const QString &pastaSistema);
    QString mensagem(Resultado r) const;

private:
    TDM *m_dm;
};

// What the listing shows of an archive.
struct ConteudoArquivo
{
    QString resumo;      // Edit1: empty when the archive has no title
    QStringList linhas;  // MeFiles
};
ConteudoArquivo conteudoArquivo(TBackupFile &arquivador, const QString &arquivo);

// Starts the extractor of the [Programas] folders on "kordex.zip" of the
// program folder into the folder given, without waiting; false when none
// could be started.
bool extraiZip(const QString &pastaSistema, const QString &pastaDestino);

// The archiver's prompts and errors through the dialog service.
void ligaDialogos(TBackupFile &arquivador);

} // namespace kx::backup
