#include "fiscal/FU_Fornecedor.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"

TFF_Fornecedor::TFF_Fornecedor(QWidget *parent)
    : CadastroParceiroForm(
          {.objeto = QStringLiteral("FF_Fornecedor"),
           .titulo = QStringLiteral("Cadastro de Fornecedores"),
           .ordem = QStringLiteral(" ORDEM para todos os Fornecedores"),
           .situacao = QStringLiteral("Ativos e Inativos na Consulta"),
           .pesquisa = QStringLiteral(" Digite o CÓDIGO do fornecedor ou qualquer parte da RAZÃO SOCIAL do fornecedor e "
                                      "tecle ENTER    ou    ENTER para todos "),
           .telefone = QStringLiteral("TELEFONES"),
           .colunas = {{"COD_FORNECEDOR", QStringLiteral("COD. FORN.")},
                       {"RAZAO_SOCIAL", QStringLiteral("RAZAO SOCIAL")},
                       {"ESTADO", QStringLiteral("UF")},
                       {"CPF_CNPJ", {}},
                       {"INSCRICAO_ESTADUAL", {}},
                       {"ATIVO", {}}}},
          kx::fiscal::tabelaFornecedor(), &TDM::FS_Fornecedor, parent)
{
    adicionaFimCadastro();
}

void TFF_Fornecedor::FormShow()
{
    CadastroParceiroForm::FormShow();
    if (dados()->isOpen()) {
        dados()->field(QStringLiteral("TELEFONES"))->setEditMask(QStringLiteral("(##)#####-#### (##)#####-####;1; "));
        dados()->field(QStringLiteral("FAX"))->setEditMask(QStringLiteral("(##)####-####;1; "));
    }
}
